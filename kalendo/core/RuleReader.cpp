// The holiday rule format (docs/working-calendars.md): one statement a line.
#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "kalendo/core/HolidayRules.h"
#include "kalendo/core/TextInput.h"

namespace kalendo::detail {

namespace {

// Sunday comes first because a name's index here is passed straight to std::chrono::weekday, which
// counts from Sunday as 0: "Wed" is at index 3 and becomes Wednesday.
constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The error text in Offset spells this limit out as -366 to 366, so the two must change together.
constexpr int kMaxOffset = 366;
// Bounds how many rule files may be open inside one another, counting the outermost one.
constexpr int kMaxIncludeDepth = 16;

// A view into the statement, without the quotes of a name. The flag keeps a name such as "none"
// apart from the bare word none, since their texts are equal once the quotes are gone.
struct Token {
    std::string_view text;
    bool quoted = false;
};

// Where a statement stands, for its errors.
struct Place {
    std::string_view source;
    // Counted from 1, because ReadFile raises its counter before it builds the place.
    std::uint64_t line;
    std::string_view statement;
};

// Being noreturn lets functions that end in a call to it, such as ObservanceOf and Include, go
// without a return value, and lets callers use an optional right after the check that failed it.
[[noreturn]] void Fail(const Place& at, const std::string& why) {
    throw std::invalid_argument(std::string(at.source) + ":" + std::to_string(at.line) + ": " + Quoted(at.statement) +
                                ": " + why);
}

// The statement's tokens: words, and names in double quotes; `#` outside a name ends the line.
std::vector<Token> Tokens(const Place& at) {
    std::vector<Token> tokens;
    const std::string_view line = at.statement;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There is no escape for a double quote, so the next one closes the name and a name
            // cannot contain one itself.
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) Fail(at, "a name's closing double quote is missing");
            tokens.push_back({line.substr(i + 1, close - i - 1), true});
            i = close + 1;
            // Rejects "New Year"fixed, while a comment may follow the closing quote directly.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#') {
                Fail(at, "a name in double quotes must be followed by a space");
            }
        } else {
            // A word also ends at a quote or a `#`, so include"a.rules" gives two tokens, just as
            // it would with a space between them.
            const std::size_t end = line.find_first_of(" \t\"#", i);
            tokens.push_back({line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i), false});
            i = end == std::string_view::npos ? line.size() : end;
        }
    }
    return tokens;
}

// The statement without its comment and the spaces around it, as errors quote it.
std::string_view Statement(std::string_view line) {
    // Flips at each double quote, so a `#` within a name is kept. After an unclosed quote the rest
    // of the line stays in the statement, and Tokens then reports the missing quote with the whole
    // text.
    bool inName = false;
    std::size_t end = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') inName = !inName;
        if (line[i] == '#' && !inName) {
            end = i;
            break;
        }
    }
    line = line.substr(0, end);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // The second search cannot fail, because a character that is neither space nor tab was just
    // found.
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// Reads the whole text as a decimal int, or gives nothing when it is empty, has trailing
// characters or does not fit an int.
std::optional<int> Integer(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so one plus is removed first. In "+-5" it
    // stays, which makes the parse fail instead of yielding -5.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A cursor over one statement's tokens. Each typed read takes the next word, checks it and throws
// through Fail with the statement's place, so ReadRule can call the reads in the order of the
// grammar without checking for errors itself.
class Reader {
public:
    Reader(const Place& at, const std::vector<Token>& tokens) : at_(at), tokens_(tokens) {}

    bool AtEnd() const { return next_ >= tokens_.size(); }
    // Does not check the position: call it only after AtEnd has returned false.
    const Token& Peek() const { return tokens_[next_]; }

    // Takes the next token as a bare word. `what` is the phrase that begins the error, so callers
    // word it to fit before "is missing". A quoted name in this position counts as the word being
    // absent.
    std::string_view Word(const char* what) {
        if (AtEnd()) Fail(at_, std::string(what) + " is missing");
        const Token& token = tokens_[next_++];
        if (token.quoted) Fail(at_, std::string(what) + " is missing before the name \"" + std::string(token.text) + "\"");
        return token.text;
    }
    // Takes the next token as a quoted name. A name of nothing but spaces and tabs is refused, but
    // spaces around other text are kept and count when names are compared.
    std::string_view Name(const char* what) {
        if (AtEnd() || !tokens_[next_].quoted) Fail(at_, std::string(what) + " in double quotes is missing");
        const std::string_view name = tokens_[next_++].text;
        if (name.find_first_not_of(" \t") == std::string_view::npos) Fail(at_, std::string(what) + " is empty");
        return name;
    }

    int Year(const char* what) {
        const std::string_view word = Word(what);
        const std::optional<int> year = Integer(word);
        // Integer alone would accept "+999" or "-123", which also have four characters, so the
        // digits are checked separately. Four digits keep the year at 9999 or below, and the last
        // test turns away 0000.
        if (!year || word.size() != 4 || word.find_first_not_of("0123456789") != std::string_view::npos ||
            *year < kFirstRuleYear) {
            Fail(at_, std::string(what) + " must be a year of four digits, 0001 to 9999, not " + std::string(word));
        }
        return *year;
    }
    int Offset(const char* what) {
        const std::string_view word = Word(what);
        const std::optional<int> offset = Integer(word);
        if (!offset || *offset < -kMaxOffset || *offset > kMaxOffset) {
            Fail(at_, std::string(what) + " must be a number of days, -366 to 366, not " + std::string(word));
        }
        return *offset;
    }
    std::chrono::weekday Weekday() {
        const std::string_view word = Word("a weekday");
        // The match is exact, case included: "mon" or "Monday" is refused.
        const auto found = std::find(kWeekdays.begin(), kWeekdays.end(), word);
        if (found == kWeekdays.end()) {
            Fail(at_, "\"" + std::string(word) + "\" is no weekday: write Mon, Tue, Wed, Thu, Fri, Sat or Sun");
        }
        return std::chrono::weekday{static_cast<unsigned>(found - kWeekdays.begin())};
    }
    std::chrono::month Month() {
        const std::string_view word = Word("a month");
        const auto found = std::find(kMonths.begin(), kMonths.end(), word);
        if (found == kMonths.end()) {
            Fail(at_, "\"" + std::string(word) + "\" is no month: write Jan, Feb, Mar, ... Dec");
        }
        // Months count from 1, hence the added one: "Mar" is at index 2 and becomes month 3.
        return std::chrono::month{static_cast<unsigned>(found - kMonths.begin() + 1)};
    }
    // MM-DD, or YYYY-MM-DD with `withYear`.
    std::chrono::year_month_day Date(bool withYear) {
        const std::string_view word = Word(withYear ? "a date" : "a month and day");
        const std::string_view shape = withYear ? "YYYY-MM-DD (2011-04-29)" : "MM-DD (12-25)";
        // The length of "YYYY-", which shifts the positions of month and day. In 2011-04-29 the
        // month starts at 5 and the day at 8; in 12-25 they start at 0 and 3.
        const std::size_t yearDigits = withYear ? 5 : 0;
        // Reads exactly `count` digits without a bounds check, so it may run only once `shaped`
        // has confirmed the word's length.
        const auto digits = [&](std::size_t from, std::size_t count) -> std::optional<unsigned> {
            unsigned value = 0;
            for (std::size_t i = from; i < from + count; ++i) {
                if (word[i] < '0' || word[i] > '9') return std::nullopt;
                value = value * 10 + static_cast<unsigned>(word[i] - '0');
            }
            return value;
        };
        // The length is tested first, so the indexing after it stays inside the word.
        const bool shaped = word.size() == yearDigits + 5 && word[yearDigits + 2] == '-' &&
                            (!withYear || word[4] == '-');
        // A malformed word gets the year 2000 here as well, but its month and day stay empty, so
        // the check below still rejects it.
        const std::optional<unsigned> y = shaped && withYear ? digits(0, 4) : std::optional<unsigned>{2000};
        const std::optional<unsigned> m = shaped ? digits(yearDigits, 2) : std::nullopt;
        const std::optional<unsigned> d = shaped ? digits(yearDigits + 3, 2) : std::nullopt;
        if (!y || !m || !d) Fail(at_, "\"" + std::string(word) + "\" is no date: write " + std::string(shape));
        // Must come before the search for the month's last day below, which has no meaningful
        // answer for a month outside 1 to 12.
        if (*m < 1 || *m > 12) Fail(at_, "there is no month " + std::to_string(*m) + " (01 to 12)");
        // Without a year, 29 February stands for the leap years' day: 2000 was one.
        const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*y)}, std::chrono::month{*m},
                                               std::chrono::day{*d}};
        if (*y < static_cast<unsigned>(kFirstRuleYear)) Fail(at_, "the year must be 0001 to 9999");
        if (!date.ok()) {
            // Makes the message fit the month and year: 2011-02-29 is told 28, while 02-30 without
            // a year is told 29, because it is checked against 2000.
            const unsigned last = static_cast<unsigned>((date.year() / date.month() / std::chrono::last).day());
            Fail(at_, "\"" + std::string(word) + "\" is no day of the calendar: that month has the days 01 to " +
                          std::to_string(last));
        }
        return date;
    }

    const Place& At() const { return at_; }

private:
    // Place and tokens are held by reference, so both must outlive the reader; ReadFile keeps them
    // as locals of the same loop pass.
    const Place& at_;
    const std::vector<Token>& tokens_;
    std::size_t next_ = 0;
};

Observance ObservanceOf(Reader& reader) {
    const std::string_view word = reader.Word("an observance after \"observe\"");
    struct Named {
        std::string_view word;
        Observance observance;
    };
    static constexpr Named kNames[] = {
        {"none", Observance::None},
        {"nearest", Observance::Nearest},
        {"sunday-monday", Observance::SundayMonday},
        {"saturday-friday", Observance::SaturdayFriday},
        {"next", Observance::Next},
        {"previous", Observance::Previous},
    };
    for (const Named& named : kNames) {
        if (named.word == word) return named.observance;
    }
    Fail(reader.At(), "\"" + std::string(word) +
                          "\" is no observance: write none, nearest, sunday-monday, saturday-friday, next or previous");
}

// Where an include is read from, and how a file is told from another for cycles.
struct Origin {
    std::string identity;
    std::optional<std::filesystem::path> folder;
};

// Turns rule text into one RuleSet. ReadFile splits the text into statements and hands each to
// ReadRule, ReadWeekend or Include, and Include calls ReadFile again for the named file. All files
// append to the same set, so included rules stand where their include line is, and later lines can
// refer to them.
class RuleFileReader {
public:
    RuleSet Read(std::string_view text, std::string_view source, const Origin& origin) {
        RuleSet set;
        set.weekend = ReadFile(text, source, origin, set).value_or(Weekend());
        return set;
    }

private:
    // Appends the file's rules to `set`; gives its weekend, if it or an include sets one.
    std::optional<Weekend> ReadFile(std::string_view text, std::string_view source, const Origin& origin,
                                    RuleSet& set) {
        // Only files still being read count, so two branches may include the same file without
        // this being a cycle. If that file defines holidays, the second reading then fails in
        // ReadRule on a repeated name.
        if (std::find(open_.begin(), open_.end(), origin.identity) != open_.end() ||
            open_.size() >= kMaxIncludeDepth) {
            throw std::invalid_argument(std::string(source) + ": it includes itself (through " + Chain() + ")");
        }
        open_.push_back(origin.identity);
        // Kept apart so that a weekend in this file overrides an included one wherever the lines
        // stand, and so that the check for a second weekend ignores those from includes.
        std::optional<Weekend> own, included;
        std::uint64_t number = 0;
        std::size_t offset = 0;
        // The comparison includes the end of the text, so an empty text or one ending in a newline
        // yields a last empty line, which is skipped. Afterwards offset is one past the size and
        // the loop stops.
        while (offset <= text.size()) {
            std::size_t end = text.find('\n', offset);
            if (end == std::string_view::npos) end = text.size();
            const std::string_view raw = text.substr(offset, end - offset);
            const std::string_view line = CheckedLine(raw, offset, number == 0, source);
            ++number;
            offset = end + 1;
            const Place at{source, number, Statement(line)};
            if (at.statement.empty()) continue;
            const std::vector<Token> tokens = Tokens(at);
            if (tokens.empty()) continue;
            if (tokens[0].quoted) {
                // A rule's errors quote it from after the name on: "nth 6 Mon Jan".
                const std::size_t afterName = at.statement.find('"', 1) + 1;
                const std::string_view rest = Statement(at.statement.substr(afterName));
                // When nothing follows the name, the whole statement is quoted instead, so the
                // error is not left with an empty quotation.
                const Place ruleAt{source, number, rest.empty() ? at.statement : rest};
                Reader ruleReader(ruleAt, tokens);
                ReadRule(ruleReader, set);
                continue;
            }
            Reader reader(at, tokens);
            if (tokens[0].text == "weekend") {
                if (own) Fail(at, "the weekend is set twice in this file");
                own = ReadWeekend(reader);
            } else if (tokens[0].text == "include") {
                reader.Word("include");
                const std::string name(reader.Name("the file to include"));
                if (!reader.AtEnd()) Fail(at, "an include names one file");
                std::optional<Weekend> weekend = Include(name, origin, at, set);
                // The first include that provides a weekend wins; later ones still add their
                // rules.
                if (!included) included = weekend;
            } else {
                Fail(at, "\"" + std::string(tokens[0].text) +
                             "\" is no statement: a line is a rule, which begins with the holiday's name in double "
                             "quotes, \"weekend\" or \"include\"");
            }
        }
        open_.pop_back();
        // Passed up to the including file, where it counts as included, so a weekend travels
        // through several levels until some file sets its own.
        return own ? own : included;
    }

    std::string Chain() const {
        std::string chain;
        for (const std::string& file : open_) chain += (chain.empty() ? "" : " -> ") + file;
        return chain;
    }

    static Weekend ReadWeekend(Reader& reader) {
        reader.Word("weekend");
        if (reader.AtEnd()) Fail(reader.At(), "the weekend's days are missing: write them (Sat Sun) or none");
        if (!reader.Peek().quoted && reader.Peek().text == "none") {
            reader.Word("none");
            if (!reader.AtEnd()) Fail(reader.At(), "\"weekend none\" takes no days");
            return Weekend::None();
        }
        std::vector<std::chrono::weekday> days;
        while (!reader.AtEnd()) days.push_back(reader.Weekday());
        return Weekend(std::span<const std::chrono::weekday>(days));
    }

    std::optional<Weekend> Include(const std::string& name, const Origin& origin, const Place& at, RuleSet& set) {
        // A file beside the including one takes precedence over a shipped file of the same name.
        if (origin.folder) {
            const std::filesystem::path file = *origin.folder / name;
            std::error_code error;
            // With the error code, a failed lookup does not throw; it counts as no such file, and
            // the search goes on to the shipped ones.
            if (std::filesystem::exists(file, error)) {
                const std::string text = ReadRegularFile(file, "holiday rules");
                const std::filesystem::path absolute = std::filesystem::weakly_canonical(file, error);
                // The file's own folder becomes the origin, so its includes are looked up beside
                // it and not beside the outermost file.
                return ReadFile(text, file.string(), {absolute.string(), file.parent_path()}, set);
            }
        }
        std::string shipped;
        for (const ShippedFile& file : ShippedFiles()) {
            // Without a folder, the includes of a shipped file can reach only other shipped files.
            // The prefix in the identity keeps it distinct from the path of a file on disk.
            if (file.name == name) return ReadFile(file.text, file.name, {"shipped " + name, std::nullopt}, set);
            shipped += (shipped.empty() ? "" : ", ") + std::string(file.name);
        }
        Fail(at, "there is no file \"" + name + "\"" + (origin.folder ? " beside this one" : "") +
                     " and no shipped calendar file of that name (" + shipped + ")");
    }

    void ReadRule(Reader& reader, RuleSet& set) {
        const Place& at = reader.At();
        HolidayRule rule;
        rule.name = reader.Name("the holiday's name");
        // The set already holds the rules of included files, so a holiday cannot be redefined
        // after an include. Names also have to be unique because "after" finds its rule by name.
        for (const HolidayRule& earlier : set.rules) {
            if (earlier.name == rule.name) Fail(at, "a holiday \"" + rule.name + "\" is already defined");
        }
        const std::string_view kind = reader.Word("the rule after the name (fixed, nth, last, easter, ...)");
        if (kind == "fixed") {
            rule.kind = RuleKind::Fixed;
            const std::chrono::year_month_day date = reader.Date(false);
            rule.month = date.month();
            rule.day = date.day();
        } else if (kind == "nth") {
            rule.kind = RuleKind::Nth;
            const std::string_view word = reader.Word("the number of the weekday in its month (1 to 5)");
            const std::optional<int> nth = Integer(word);
            if (!nth || *nth < 1 || *nth > 5) {
                Fail(at, "\"" + std::string(word) + "\" is no place of a weekday in its month: a month has at most "
                                                    "five of a weekday (1 to 5; the last one is \"last\")");
            }
            rule.nth = static_cast<unsigned>(*nth);
            rule.weekday = reader.Weekday();
            rule.month = reader.Month();
        } else if (kind == "last") {
            rule.kind = RuleKind::Last;
            rule.weekday = reader.Weekday();
            rule.month = reader.Month();
        } else if (kind == "easter" || kind == "orthodox-easter") {
            rule.kind = kind == "easter" ? RuleKind::Easter : RuleKind::OrthodoxEaster;
            rule.offset = reader.Offset("the days from Easter Sunday");
        } else if (kind == "after") {
            rule.kind = RuleKind::After;
            const std::string_view reference = reader.Name("the name of the holiday it follows");
            // Searching only the rules read so far means a reference points to a lower index.
            // Expand relies on that: it places rules in order, so the referenced day is known when
            // the following rule needs it.
            const auto earlier = std::find_if(set.rules.begin(), set.rules.end(),
                                              [&](const HolidayRule& r) { return r.name == reference; });
            if (earlier == set.rules.end()) {
                Fail(at, "no holiday \"" + std::string(reference) + "\" is defined before this line");
            }
            // Expand moves such holidays after all rules have been placed, so a day counted from
            // one would start from its unmoved date. The other observances are applied during
            // placing and may be referred to.
            if (earlier->observe == Observance::Next || earlier->observe == Observance::Previous) {
                Fail(at, "\"" + std::string(reference) +
                             "\" moves to the next or previous business day, so no day can be counted from it");
            }
            // An index stays valid while rules are appended, whereas an iterator could be
            // invalidated when the vector grows.
            rule.reference = static_cast<std::size_t>(earlier - set.rules.begin());
            rule.offset = reader.Offset("the days after it");
        } else if (kind == "once") {
            rule.kind = RuleKind::Once;
            rule.once = reader.Date(true);
        } else {
            Fail(at, "\"" + std::string(kind) +
                         "\" is no rule: write fixed, nth, last, easter, orthodox-easter, after or once");
        }
        ReadOptions(reader, rule);
        // Added last, after the options have been read, so a rule cannot name itself in "after".
        set.rules.push_back(std::move(rule));
    }

    static void ReadOptions(Reader& reader, HolidayRule& rule) {
        const Place& at = reader.At();
        // Records which options were seen, since the values cannot tell: "observe none" may leave
        // the rule as it was, yet a second "observe" must still fail.
        bool observe = false, from = false, until = false, except = false;
        const auto once = [&](bool& seen, std::string_view option) {
            if (seen) Fail(at, "\"" + std::string(option) + "\" is given twice");
            seen = true;
        };
        while (!reader.AtEnd()) {
            const std::string_view option = reader.Word("an option");
            if (option == "observe") {
                once(observe, option);
                rule.observe = ObservanceOf(reader);
            } else if (option == "from") {
                once(from, option);
                rule.fromYear = reader.Year("the first year after \"from\"");
            } else if (option == "until") {
                once(until, option);
                rule.untilYear = reader.Year("the last year after \"until\"");
            } else if (option == "except") {
                once(except, option);
                // Takes at least one year, then goes on while the next token is a bare integer:
                // "except 2020 2021 until 2030" takes two years and leaves "until" to the outer
                // loop. A number such as 20201 is still taken, so Year reports it as a bad year.
                do rule.exceptYears.push_back(reader.Year("a year after \"except\""));
                while (!reader.AtEnd() && !reader.Peek().quoted && Integer(reader.Peek().text));
            } else {
                Fail(at, "\"" + std::string(option) + "\" is no option: write observe, from, until or except");
            }
        }
        // Checked after all options because "from" and "until" may come in either order. Equal
        // years are allowed and limit the rule to that one year.
        if (rule.fromYear > rule.untilYear) {
            Fail(at, "the first year " + std::to_string(rule.fromYear) + " comes after the last, " +
                         std::to_string(rule.untilYear));
        }
    }

    // Identities of the files being read, outermost first; ReadFile adds one on entry and removes
    // it on normal return. An exception leaves entries behind, which does no harm because
    // ReadRuleSet uses a new reader for each call.
    std::vector<std::string> open_;
};

}  // namespace

RuleSet ReadRuleSet(std::string_view text, std::string_view source, const std::optional<std::filesystem::path>& folder) {
    std::error_code error;
    std::string identity = "text " + std::string(source);
    // Built the same way as the identity in Include, so a file that includes the outermost one is
    // recognised as a cycle. Only the file name of `source` is joined, since `source` may already
    // contain the folder: data/a.rules with folder data must not become data/data/a.rules.
    if (folder) identity = std::filesystem::weakly_canonical(*folder / std::filesystem::path(source).filename(), error).string();
    return RuleFileReader().Read(text, source, {identity, folder});
}

}  // namespace kalendo::detail
