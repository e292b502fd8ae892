/*
 * Steps through the bookkeeping of one copy at a time: written() marks work as due, startNow()
 * claims it and counts a copy as running, and finished() ends that copy so the next can start.
 */
#include <gtest/gtest.h>

#include "platform/web/SyncSchedule.hpp"

namespace {

using platform::SyncSchedule;

TEST(SyncSchedule, OneCopyPerBatchOfWritesAndNeverTwoAtOnce) {
    SyncSchedule schedule;
    EXPECT_FALSE(schedule.startNow()) << "nothing written, nothing to copy";
    schedule.written();
    schedule.written();  // two files saved in the same frame make one batch
    EXPECT_TRUE(schedule.startNow());
    EXPECT_FALSE(schedule.startNow());

    schedule.written();  // saved while the copy runs
    EXPECT_FALSE(schedule.startNow()) << "a second copy must wait for the first";
    schedule.finished(true);
    EXPECT_TRUE(schedule.startNow()) << "the write made during the copy is copied next";
    schedule.finished(true);
    EXPECT_FALSE(schedule.startNow());
}

TEST(SyncSchedule, AFailedCopyIsTriedAgain) {
    SyncSchedule schedule;
    schedule.written();
    ASSERT_TRUE(schedule.startNow());
    // No written() follows, so the failure alone must make the same batch due again.
    schedule.finished(false);
    EXPECT_FALSE(schedule.running());
    EXPECT_TRUE(schedule.startNow());
}

}  // namespace
