/*
 * Turns an operator's actions into data, so that a test can list them and replay them on a Desk.
 * Small builder functions make the steps, and play() carries them out in the order given: text,
 * ticks and options go straight to the form, clicks run a command, and totals are put into the
 * commands' run state. A click sees only what earlier steps have set, so boxes come before the
 * button.
 */
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "tests/support.h"

namespace tariff {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Message.
inline void PrintTo(const Message& m, std::ostream* os) { *os << "{" << m.title << " | " << m.text << "}"; }

}  // namespace tariff

namespace tariff::testing {

// One action of an operator on the form.
struct Step {
    enum class Kind { Set, Tick, Untick, Choose, Click, Total };
    Kind kind;
    // A control's name, or for Total the index in decimal digits, which play() turns back into a
    // number.
    std::string name;
    // Used by Set and Total only; the other builders leave it empty.
    std::string text;
};

inline Step set(std::string box, std::string text) { return {Step::Kind::Set, std::move(box), std::move(text)}; }
inline Step tick(std::string check) { return {Step::Kind::Tick, std::move(check), {}}; }
inline Step untick(std::string check) { return {Step::Kind::Untick, std::move(check), {}}; }
inline Step choose(std::string option) { return {Step::Kind::Choose, std::move(option), {}}; }
inline Step click(std::string button) { return {Step::Kind::Click, std::move(button), {}}; }
// Puts one of the run's totals (0 to 4: rates, lessons of stages I to III, salaries) at a text.
inline Step set_total(std::size_t total, std::string text) {
    return {Step::Kind::Total, std::to_string(total), std::move(text)};
}

inline void play(Desk& desk, const std::vector<Step>& steps) {
    for (const Step& s : steps) switch (s.kind) {
            case Step::Kind::Set: desk.form.set_text(s.name, s.text); break;
            case Step::Kind::Tick: desk.form.set_ticked(s.name, true); break;
            case Step::Kind::Untick: desk.form.set_ticked(s.name, false); break;
            case Step::Kind::Choose: desk.form.choose(s.name); break;
            case Step::Kind::Click: desk.click(s.name); break;
            case Step::Kind::Total: {
                // The run is copied, changed in one total and set back whole, so its other values
                // stay. An index past the totals makes at() throw.
                RunState run = desk.commands.run();
                run.totals.at(std::stoul(s.name)) = s.text;
                desk.commands.set_run(run);
                break;
            }
        }
}

}  // namespace tariff::testing
