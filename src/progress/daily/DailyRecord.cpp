/*
 * Reads and writes the stored daily record and holds the rules that compare its date with today.
 * Parsing accepts a record whole or not at all, so the streak rules can count on a valid date and
 * a streak in range. They work on day numbers, which makes month and year ends ordinary steps of
 * one.
 */
#include "progress/daily/DailyRecord.hpp"

#include <nlohmann/json.hpp>

namespace plumtrel {

std::optional<DailyRecord> DailyRecord::parse(std::string_view text) {
    // With exceptions off, malformed text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    DailyRecord record;
    if (json.empty())
        return record;
    const auto date = json.find("date");
    const auto streak = json.find("streak");
    const auto result = json.find("result");
    if (date == json.end() || !date->is_string() || streak == json.end() ||
        !streak->is_number_integer()) {
        return std::nullopt;
    }
    record.date = CalendarDate::parse(date->get_ref<const std::string&>());
    // Checked as long long before narrowing: 4294967297 would otherwise turn into a streak of 1.
    const long long days = streak->get<long long>();
    if (!record.date || days < 1 || days > kLongestStreak)
        return std::nullopt;
    record.streak = static_cast<int>(days);
    if (result != json.end() && !result->is_null()) {
        if (!result->is_string() || result->get_ref<const std::string&>().size() > kLongestResult)
            return std::nullopt;
        record.result = result->get<std::string>();
    }
    return record;
}

std::string DailyRecord::text() const {
    nlohmann::json json = nlohmann::json::object();
    if (date) {
        json["date"] = date->text();
        json["streak"] = streak;
        json["result"] = result ? nlohmann::json(*result) : nlohmann::json(nullptr);
    }
    // Replacement characters instead of an exception for a result that is not UTF-8.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool DailyRecord::scoredOn(const CalendarDate& today) const {
    return !date || today.dayNumber() > date->dayNumber();
}

DailyRecord DailyRecord::startedOn(const CalendarDate& today) const {
    DailyRecord started;
    started.date = today;
    // A streak of 4 dated 2026-12-25 becomes 5 on the 26th and 1 on the 27th. At kLongestStreak it
    // starts again at 1, because parse would refuse a larger number. Call it only while scoredOn
    // holds; a second start on the same day would also give 1.
    const bool yesterday = date && today.dayNumber() == date->dayNumber() + 1;
    started.streak = yesterday && streak < kLongestStreak ? streak + 1 : 1;
    return started;
}

int DailyRecord::streakOn(const CalendarDate& today) const {
    if (!date)
        return 0;
    return today.dayNumber() - date->dayNumber() <= 1 ? streak : 0;
}

}  // namespace plumtrel
