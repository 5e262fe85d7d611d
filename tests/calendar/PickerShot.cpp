// Opens the picker through ShowCalendar for a look at it, as a screenshot tool:
//   kalendo_picker_shot [--weeks] [--time] [--year] [--dark] [--style-sheet] [--first M/D/YYYY]
//                       [--today M/D/YYYY] [DATE]
// --first gives the caller's first day of week 1, --today pins the clock (at 10:30); --dark and
// --style-sheet put on the dark palette or a dark style sheet. The chosen text is printed when
// the picker closes.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "kalendo/calendar/cfCalendar.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/environment/Environment.h"
#include "kalendo/platform/forms/Application.h"
#include "tests/calendar/Themes.h"

namespace {

class PlainText final : public kalendo::TextControl {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace kalendo;
    if (const std::string problem = forms::Application::DisplayProblem(); !problem.empty()) {
        std::fprintf(stderr, "kalendo_picker_shot: %s\n", problem.c_str());
        return 1;
    }
    forms::Application application(argc, argv);
    bool weeks = false, time = false, year = false;
    DateValue first;
    std::optional<environment::ScopedPin> pin;
    PlainText box;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--weeks") weeks = true;
            else if (arg == "--dark") QApplication::setPalette(test::DarkPalette());
            else if (arg == "--style-sheet") qApp->setStyleSheet(test::kDarkStyleSheet);
            else if (arg == "--time") time = true;
            else if (arg == "--year") year = true;
            else if (arg == "--first" && i + 1 < argc) first = DateFromText(argv[++i]);
            else if (arg == "--today" && i + 1 < argc) pin.emplace(DateFromText(argv[++i]) + 0.4375);
            else box.SetText(arg);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kalendo_picker_shot: %s\n", error.what());
        return 2;
    }
    cfCalendar::ShowCalendar(box, time, year, weeks, first);
    std::printf("%s\n", box.Text().c_str());
    return 0;
}
