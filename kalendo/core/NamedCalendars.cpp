// The calendars that ship with the library, and calendars read from rules.
#include <map>
#include <mutex>
#include <stdexcept>

#include "kalendo/WorkCalendar.h"
#include "kalendo/core/HolidayRules.h"
#include "kalendo/core/TextInput.h"

namespace kalendo {

namespace {

// The names of the shipped calendars and their files; a file of kalendo/core/calendars/ that is
// not listed here is named by its file name without ".rules".
struct NamedFile {
    std::string_view name, file;
};
constexpr NamedFile kNamedFiles[] = {
    {"TARGET", "target.rules"},
    {"United States", "united-states.rules"},
    {"NYSE", "nyse.rules"},
    {"United Kingdom", "united-kingdom.rules"},
    {"Germany", "germany.rules"},
};

// The shipped calendars by name, with their files' texts.
std::map<std::string, std::string_view> Shipped() {
    std::map<std::string, std::string_view> shipped;
    for (const detail::ShippedFile& file : detail::ShippedFiles()) {
        std::string_view name = file.name;
        name.remove_suffix(std::string_view(".rules").size());
        for (const NamedFile& named : kNamedFiles) {
            if (named.file == file.name) name = named.name;
        }
        shipped.emplace(std::string(name), file.text);
    }
    return shipped;
}

}  // namespace

std::vector<std::string> WorkCalendar::NamedCalendars() {
    std::vector<std::string> names;
    for (const auto& [name, text] : Shipped()) names.push_back(name);
    return names;
}

WorkCalendar WorkCalendar::Named(std::string_view name) {
    // Made once each: a calendar of rules holds the holidays of ten thousand years.
    static std::mutex mutex;
    static std::map<std::string, WorkCalendar, std::less<>> made;
    const std::lock_guard lock(mutex);
    if (const auto found = made.find(name); found != made.end()) return found->second;
    const std::map<std::string, std::string_view> shipped = Shipped();
    const auto found = shipped.find(std::string(name));
    if (found == shipped.end()) {
        std::string known;
        for (const auto& [shippedName, text] : shipped) known += (known.empty() ? "\"" : ", \"") + shippedName + "\"";
        throw std::invalid_argument("there is no named working calendar \"" + std::string(name) +
                                    "\": the named calendars are " + known);
    }
    std::string source(found->first);
    for (const NamedFile& named : kNamedFiles) {
        if (named.name == name) source = named.file;
    }
    return made.emplace(found->first, FromRules(found->second, source)).first->second;
}

WorkCalendar WorkCalendar::FromRules(std::string_view text, std::string_view sourceName) {
    return detail::Expand(detail::ReadRuleSet(text, sourceName, std::nullopt));
}

WorkCalendar WorkCalendar::ReadRules(const std::filesystem::path& file) {
    const std::string text = detail::ReadRegularFile(file, "holiday rules");
    return detail::Expand(detail::ReadRuleSet(text, file.string(), file.parent_path()));
}

}  // namespace kalendo
