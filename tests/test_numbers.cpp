#include "core/Failure.h"
#include "core/Numbers.h"

#include <gtest/gtest.h>

namespace {

// A song setting is read once from the store's text; a value that is no
// number must still fail where it is used, as a type mismatch, and only the
// empty text means "none".
TEST(StoredNumber, ReadsTheStoresTextOnceAndFailsWhereANonNumberIsUsed)
{
    struct Case {
        const char* text;
        bool empty;
        bool number;
        double value;
    };
    for (const Case& c : {Case{"", true, false, 0}, Case{"   ", false, false, 0},
                          Case{"abc", false, false, 0}, Case{" 4.5 ", false, true, 4.5},
                          Case{"-200", false, true, -200}, Case{"0", false, true, 0}}) {
        SCOPED_TRACE(c.text);
        const StoredNumber stored = StoredNumber::fromText(QString::fromLatin1(c.text));
        EXPECT_EQ(stored.isEmpty(), c.empty);
        if (c.number) {
            EXPECT_EQ(stored.value(), c.value);
            EXPECT_EQ(stored.isZero(), c.value == 0);
        } else {
            EXPECT_THROW(stored.value(), Failure);
            EXPECT_FALSE(stored.isZero());
        }
    }
}

TEST(Numbers, ANumberAsWrittenIsItsShortestDecimalTextReadBack)
{
    EXPECT_EQ(Numbers::asWritten(1.05 - 0.02), 1.03);
    EXPECT_EQ(Numbers::asWritten(0.905 * 245.3), 221.9965);
    EXPECT_EQ(Numbers::toInt16(Numbers::asWritten(0.905 * 245.3)), 222);
}

} // namespace
