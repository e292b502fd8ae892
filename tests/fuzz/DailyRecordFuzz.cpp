// Fuzz target of the daily record's reader: any bytes must read without a crash; a record read
// holds a real date and a streak in range, writes a text that reads back as the same record,
// and the day after it goes on with its streak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/daily/DailyRecord.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using plumtrel::CalendarDate;
    using plumtrel::DailyRecord;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<DailyRecord> record = DailyRecord::parse(text);
    if (!record)
        return 0;
    if (record->date && (record->streak < 1 || record->streak > DailyRecord::kLongestStreak ||
                         !CalendarDate::parse(record->date->text()))) {
        std::abort();
    }
    if (DailyRecord::parse(record->text()) != record)
        std::abort();
    if (record->date) {
        const CalendarDate next = CalendarDate::fromDayNumber(record->date->dayNumber() + 1);
        const DailyRecord started = record->startedOn(next);
        if (!record->scoredOn(next) || started.streak < 1 ||
            started.streak > DailyRecord::kLongestStreak || record->scoredOn(*record->date)) {
            std::abort();
        }
    }
    return 0;
}
