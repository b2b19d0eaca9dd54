// Customer codes as the entry box leaves them, and the customer key that joins a customer's rows.

#include "customers/model/CustomerCode.h"

#include <gtest/gtest.h>

using namespace brevant::customers;

TEST(CustomerCode, TypedCodesAreTrimmedAndOnlyAToZRaised)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    for (const Case c : {Case{"abc", "ABC"}, Case{"  smith ", "SMITH"}, Case{"A1-b2", "A1-B2"}, Case{"1042", "1042"},
                         Case{"o'neil", "O'NEIL"}, Case{"zoë", "ZOë"}, Case{"", ""}, Case{"   ", ""}}) {
        EXPECT_EQ(customerCodeAsTyped(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
    }
}

TEST(CustomerCode, TheKeyIsTheCodeAHyphenAndTheCompany)
{
    struct Case {
        const char* code;
        int company;
        const char* key;
    };
    for (const Case c : {Case{"SMITH", 1, "SMITH-1"}, Case{"1042", 3, "1042-3"}, Case{"ABC", 2, "ABC-2"},
                         Case{" A1 ", 12, "A1-12"}, Case{"ABCDEFGHIJ", 999, "ABCDEFGHIJ-999"}}) {
        EXPECT_EQ(customerKey(QString::fromUtf8(c.code), c.company), QString::fromUtf8(c.key)) << c.code;
    }
    EXPECT_NE(customerKey("A1", 1), customerKey("A1", 2)) << "the same code in two companies";
}
