#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/form_fonts.h"
#include "app/gap_label.h"
#include "form/toggles.h"
#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Twips are 1/15 pixel at 96 dots per inch, the offscreen platform's.
class WindowView : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(desk.window.logicalDpiX(), 96); }
    WindowDesk desk;
};

TEST_F(WindowView, HasItsCaptionAndAFixedClientArea) {
    EXPECT_EQ(desk.window.windowTitle(), QStringLiteral("Тарифікація"));
    EXPECT_EQ(desk.window.objectName(), "Form1");
    // the client area lies right below the menu bar, which takes nothing from it
    const int menu = desk.window.menu_bar()->height();
    EXPECT_GT(menu, 0);
    EXPECT_EQ(desk.window.client()->size(), QSize(998, 772));
    EXPECT_EQ(desk.window.client()->mapTo(&desk.window, QPoint(0, 0)) +
                  QPoint(desk.window.scroll_area()->horizontalScrollBar()->value(),
                         desk.window.scroll_area()->verticalScrollBar()->value()),
              QPoint(0, menu));
    // within the screen's room (the offscreen screen is 800 pixels wide), and
    // every part of the form can be scrolled into view
    EXPECT_TRUE(desk.window.screen()->availableGeometry().contains(desk.window.frameGeometry()));
    const QScrollArea* scroll = desk.window.scroll_area();
    EXPECT_EQ(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(), 998);
    EXPECT_EQ(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum(), 772);
    EXPECT_EQ(desk.window.minimumSize(), desk.window.maximumSize());
}

TEST_F(WindowView, HasOneWidgetPerControlNamedAfterIt) {
    QWidget* frame = desk.widget("Frame1");
    for (const Control& c : controls()) {
        const auto found = desk.window.findChildren<QWidget*>(QString::fromStdString(c.name));
        ASSERT_EQ(found.size(), 1) << c.name;
        EXPECT_EQ(found[0]->parentWidget(), c.container == Container::Frame1 ? frame : desk.window.client()) << c.name;
    }
    EXPECT_EQ(desk.widget("Command3")->parentWidget(), frame);
    EXPECT_EQ(desk.widget("Command2")->parentWidget(), desk.window.client());
}

struct DefaultCase {
    const char* control;
    Look look;
};

void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.control; }

class ControlDefault : public WindowView, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(ControlDefault, ShowsItsStartingState) {
    EXPECT_EQ(desk.look(GetParam().control), GetParam().look) << GetParam().control;
}

constexpr bool on = true, off = false;

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ControlDefault,
    ::testing::Values(
        DefaultCase{"Text1", {"ЗОШ І - ІІІ ст. смт Зорелуг", off, on, on}}, DefaultCase{"Text2", {"", off, on, on}},
        DefaultCase{"Text110", {"1397", off, on, on}}, DefaultCase{"Text115", {"2062", off, on, on}},
        DefaultCase{"Text116", {"20", off, on, on}}, DefaultCase{"Text9", {"", off, off, on}},
        DefaultCase{"Text16", {"", off, off, on}}, DefaultCase{"Text45", {"", off, on, off}},
        DefaultCase{"Text109", {"", off, on, off}}, DefaultCase{"Text102", {"", off, on, on}},
        DefaultCase{"Combo1", {"спеціаліст(1)", off, on, on}},
        DefaultCase{"Check1", {"Адміністративна робота", off, on, on}}, DefaultCase{"Check14", {"Л.і C.", off, on, on}},
        DefaultCase{"Check27", {"Основи здоров'я", off, on, on}},
        DefaultCase{"Check31", {"гурткова освіта", off, off, on}}, DefaultCase{"Check35", {"Інше:", off, on, on}},
        DefaultCase{"Option1", {"Директор", off, on, off}},
        DefaultCase{"Option4", {"Педагог-організатор", off, on, off}},
        DefaultCase{"Label1", {"Назва школи:", off, on, on}},
        DefaultCase{"Label2", {"Введіть повністю ПІП вчителя:", off, on, on}},
        DefaultCase{
            "Label3",
            {"Стаж роботи станом на" + blanks(10) + "." + blanks(7) + "." + blanks(11) + "складає:", off, on, on}},
        DefaultCase{"Label4", {blanks(10) + "років" + blanks(12) + "місяців" + blanks(13) + "днів", off, on, on}},
        DefaultCase{"Label8",
                    {"Тарифікаційні розряди: 8" + blanks(23) + "9" + blanks(20) + "10" + blanks(18) + "11" +
                         blanks(17) + "12" + blanks(18) + "15" + blanks(19) + "Доплата:" + blanks(15) + "%",
                     off, on, on}},
        DefaultCase{"Label5", {"% ставки", off, off, on}}, DefaultCase{"Label11", {"Годин:", off, off, on}},
        DefaultCase{"Label10", {"Категорія:", off, on, on}}, DefaultCase{"Label6(0)", {"І ст.", off, on, on}},
        DefaultCase{"Label6(2)", {"ІІІ ст.", off, on, on}}, DefaultCase{"Label6(3)", {"ІІІ ст.", off, on, on}},
        DefaultCase{"Label6(5)", {"І ст.", off, on, on}}, DefaultCase{"Label9", {"Перевірка зошитів:", off, on, on}},
        DefaultCase{"Label15", {"0", off, off, on}}, DefaultCase{"Label20", {"", off, off, on}},
        DefaultCase{"Frame1", {"Уроки", off, on, on}},
        DefaultCase{"Command1", {"Утворити нову тарифікацію", off, on, on}},
        DefaultCase{"Command2", {"Додати в тарифікацію", off, on, on}},
        DefaultCase{"Command3", {"Підсумок", off, on, on}}),
    [](const auto& info) {
        std::string name = info.param.control;
        std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
        return name;
    });

TEST_F(WindowView, StartsWithNoBoxTickedAndNoOptionChosen) {
    for (auto* button : desk.window.findChildren<QAbstractButton*>())
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
}

TEST_F(WindowView, ComboHoldsTheCategoriesAndKeepsATypedTextAsTyped) {
    auto* combo = static_cast<QComboBox*>(desk.widget("Combo1"));
    EXPECT_TRUE(combo->isEditable());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    EXPECT_EQ(items, QStringList({"спеціаліст(1)", "спеціаліст(2)", "ІІ категорія", "І категорія", "Вища категорія"}));
    for (const QString& typed : {QStringLiteral("Вищ"), QStringLiteral("вища категорія")}) {
        desk.type("Combo1", typed);
        EXPECT_EQ(desk.window.form().text("Combo1"), typed.toStdString());
        EXPECT_EQ(combo->count(), 5);
    }
    combo->setCurrentIndex(2);
    EXPECT_EQ(desk.window.form().text("Combo1"), "ІІ категорія");
}

// The form rejects no text: typed or pasted, a text longer than a line edit's
// default 32767 characters reaches the model whole, in every box.
TEST_F(WindowView, CutsNoLongText) {
    const QString long_text(40000, QChar(u'ж'));
    for (const Control& c : controls()) {
        if (c.kind != Kind::TextBox && c.kind != Kind::ComboBox) continue;
        QWidget* w = desk.widget(c.name);
        auto* box = c.kind == Kind::ComboBox ? static_cast<QComboBox*>(w)->lineEdit() : static_cast<QLineEdit*>(w);
        box->selectAll();
        box->insert(long_text);
        EXPECT_EQ(desk.window.form().text(c.name).size(), 2 * 40000u) << c.name;
    }
}

TEST_F(WindowView, CentresTheTeachersName) {
    EXPECT_EQ(static_cast<QLineEdit*>(desk.widget("Text2"))->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

struct FontCase {
    const char* control;
    double points;
    bool bold, italic;
};

TEST_F(WindowView, SetsTheFontsOfTheForm) {
    constexpr FontCase cases[] = {
        {"Label1", 12, true, false},    {"Label3", 9.75, true, false},    {"Text1", 12, true, true},
        {"Label10", 12, true, true},    {"Command3", 12, true, true},     {"Text2", 13.5, false, false},
        {"Label2", 9.75, false, false}, {"Command1", 9.75, false, false}, {"Command2", 9.75, false, false},
        {"Check2", 8.25, false, false}, {"Label8", 8.25, false, false},
    };
    for (const FontCase& c : cases) {
        const QFont f = desk.widget(c.control)->font();
        EXPECT_DOUBLE_EQ(f.pointSizeF(), c.points) << c.control;
        EXPECT_EQ(f.bold(), c.bold) << c.control;
        EXPECT_EQ(f.italic(), c.italic) << c.control;
    }
    const std::set<std::string> bold{"Label1", "Label3", "Text1", "Label10", "Command3"};
    for (const Control& c : controls()) {
        const QFont f = desk.widget(c.name)->font();
        EXPECT_EQ(f.bold(), bold.contains(c.name)) << c.name;
        EXPECT_EQ(f.family(), form_font_family()) << c.name;
    }
    const QFont own = desk.window.font();
    EXPECT_EQ(std::tuple(own.pointSizeF(), own.bold(), own.italic()), std::tuple(12.0, true, true));
    if (form_font_family() != "MS Sans Serif") {
        EXPECT_TRUE(QFontDatabase::writingSystems(form_font_family()).contains(QFontDatabase::Cyrillic));
    }
}

TEST_F(WindowView, PlacesControlsAtTheirTwips) {
    const std::pair<const char*, QRect> cases[] = {
        {"Text110", {200, 8, 41, 19}},    {"Text1", {152, 40, 353, 27}},     {"Option5", {16, 416, 176, 20}},
        {"Frame1", {200, 248, 721, 449}}, {"Command2", {544, 664, 177, 25}}, {"Command3", {744, 664, 153, 25}},
        {"Text45", {584, 640, 105, 23}},
    };
    for (const auto& [name, rect] : cases) {
        QWidget* w = desk.widget(name);
        EXPECT_EQ(QRect(w->mapTo(desk.window.client(), QPoint(0, 0)), w->size()), rect) << name;
    }
}

TEST_F(WindowView, ShowsCommand2AboveTheFrame) {
    QWidget* button = desk.widget("Command2");
    EXPECT_EQ(desk.window.client()->childAt(button->geometry().center()), button);
}

// What a caption needs from its widget's left edge, in pixels.
int caption_reach(QWidget* w) {
    const QFontMetrics metrics(w->font());
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = shown_caption(b->text());
        const auto element = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        return b->style()->subElementRect(element, &option, b).left() + metrics.horizontalAdvance(option.text);
    }
    if (auto* b = qobject_cast<QPushButton*>(w))
        return metrics.horizontalAdvance(b->text()) + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin);
    if (auto* label = dynamic_cast<GapLabel*>(w); label && label->has_gaps()) {
        const auto words = label->word_rects();
        return static_cast<int>(std::ceil(words.back().right()));
    }
    if (auto* label = qobject_cast<QLabel*>(w)) return metrics.horizontalAdvance(label->text());
    if (auto* box = qobject_cast<QLineEdit*>(w)) return metrics.horizontalAdvance(box->text()) + 6;
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->sizeHint().width();
    return 0;
}

TEST_F(WindowView, FitsEveryCaptionIntoItsWidget) {
    for (const Control& c : controls()) {
        QWidget* w = desk.widget(c.name);
        EXPECT_LE(caption_reach(w), w->width()) << c.name;
        if (c.kind != Kind::Frame && c.kind != Kind::ComboBox) {
            EXPECT_LE(QFontMetrics(w->font()).height(), w->height()) << c.name;
        }
    }
}

// Controls that never show: the run-state labels.
bool ever_shown(const Control& c) {
    if (c.visible) return true;
    return std::ranges::any_of(toggles(), [&](const Toggle& t) {
        return std::ranges::any_of(t.dependents, [&](const Dependent& d) { return d.name == c.name; });
    });
}

bool stands_in_gap(QWidget* a, QWidget* b) {
    auto* label = dynamic_cast<GapLabel*>(a);
    return label && label->has_gaps() && qobject_cast<QLineEdit*>(b);
}

TEST_F(WindowView, OverlapsNothingButBoxesInGapsAndCommand2OverTheFrame) {
    const auto all = controls();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            QWidget *a = desk.widget(all[i].name), *b = desk.widget(all[j].name);
            if (a->parentWidget() != b->parentWidget() || !ever_shown(all[i]) || !ever_shown(all[j])) continue;
            if (!a->geometry().intersects(b->geometry())) continue;
            const bool designed = stands_in_gap(a, b) || (all[i].name == "Frame1" && all[j].name == "Command2");
            EXPECT_TRUE(designed) << all[i].name << " overlaps " << all[j].name;
        }
    const QRect frame = desk.widget("Frame1")->rect();
    for (const Control& c : all)
        if (c.container == Container::Frame1) {
            EXPECT_TRUE(frame.contains(desk.widget(c.name)->geometry())) << c.name;
        }
}

// Words (w) and the boxes in their gaps (b), left to right, none over another.
TEST_F(WindowView, KeepsTheWordsOfGappedCaptionsBesideTheirBoxes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Label8", "wbwbwbwbwbwbwbw"},
        {"Label3", "wbwbwbw"},
        {"Label4", "bwbwbw"},
    };
    for (const auto& [name, pattern] : cases) {
        auto* label = dynamic_cast<GapLabel*>(desk.widget(name));
        ASSERT_TRUE(label && label->has_gaps()) << name;
        std::vector<std::pair<QRectF, char>> items;
        for (const QRectF& r : label->word_rects()) items.push_back({r, 'w'});
        for (auto* box : desk.window.findChildren<QLineEdit*>())
            if (box->parentWidget() == label->parentWidget() && box->geometry().intersects(label->geometry()))
                items.push_back({QRectF(box->geometry().translated(-label->pos())), 'b'});
        std::ranges::sort(items, {}, [](const auto& item) { return item.first.left(); });
        std::string seen;
        for (std::size_t k = 0; k < items.size(); ++k) {
            seen += items[k].second;
            if (k > 0) {
                EXPECT_LE(items[k - 1].first.right(), items[k].first.left()) << name << " item " << k;
            }
        }
        EXPECT_EQ(seen, pattern) << name;
    }
}

}  // namespace
}  // namespace tariff::testing
