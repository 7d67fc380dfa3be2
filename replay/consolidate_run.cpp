#include "replay/consolidate_run.h"

#include "consolidation/consolidate.h"
#include "replay/replay_file.h"

namespace tariff {

namespace {

class LineMessenger : public Messenger {
public:
    explicit LineMessenger(std::ostream& out) : out_(out) {}
    void show(const Message& m) override { out_ << message_line(m.title, m.text) << std::endl; }

private:
    std::ostream& out_;
};

}  // namespace

int run_consolidation(const CommandLine& line, std::ostream& out) {
    LineMessenger messenger(out);
    return consolidate(line.consolidate, line.out.value_or(line.consolidate.front()), messenger) ? 0 : 1;
}

}  // namespace tariff
