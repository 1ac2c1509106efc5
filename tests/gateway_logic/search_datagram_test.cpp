// The device search datagrams: the query's bytes, and replies read from what arrived:
// too short or of another command they are no reply; longer ones are cut; fields the
// datagram did not hold count as 0.
#include <gtest/gtest.h>

#include <vector>

#include "gateway/logic/search_datagram.h"

namespace {

using Bytes = std::vector<uint8_t>;

SearchReply Gateway()
{
    SearchReply reply;
    reply.firmwareMajor = 2;
    reply.firmwareMinor = 15;
    reply.mac = {0x00, 0x1A, 0x2b, 0xC4, 0x05, 0xff};
    reply.ip = {192, 168, 0, 10};
    reply.remoteConfig = 1;
    return reply;
}

Bytes Datagram(const SearchReply& reply, std::size_t size)
{
    const auto full = MakeSearchReply(reply);
    Bytes bytes(full.begin(), full.end());
    bytes.resize(size, 0xEE);  // beyond 68: garbage the reader must not take
    return bytes;
}

TEST(SearchDatagramTest, TheQueryIsCommandThreeWithNoPayload)
{
    const auto query = MakeSearchQuery();
    EXPECT_EQ(Bytes(query.begin(), query.end()), (Bytes{0, 0, 0, 3, 0, 0, 0, 0}));
}

TEST(SearchDatagramTest, AReplyIsShownAsTheListShowsIt)
{
    const auto reply = ParseSearchReply(Datagram(Gateway(), kSearchReplySize));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->FirmwareText(), "2.15");
    EXPECT_EQ(reply->MacText(), "00-1a-2b-c4-05-ff");
    EXPECT_EQ(reply->IpText(), "192.168.0.10");
    EXPECT_TRUE(reply->RemoteConfigAllowed());

    SearchReply big = Gateway();
    big.firmwareMajor = 65535;
    big.remoteConfig = 0x01000001;  // only the word 1 allows
    const auto read = ParseSearchReply(Datagram(big, kSearchReplySize));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FirmwareText(), "65535.15");
    EXPECT_FALSE(read->RemoteConfigAllowed());
}

TEST(SearchDatagramTest, ShortOrForeignDatagramsAreNoReply)
{
    EXPECT_FALSE(ParseSearchReply({}));
    EXPECT_FALSE(ParseSearchReply(Datagram(Gateway(), 12)));
    EXPECT_FALSE(ParseSearchReply(Datagram(Gateway(), kSearchReplyMinimum - 1)));
    Bytes other = Datagram(Gateway(), kSearchReplySize);
    other[3] = 5;
    EXPECT_FALSE(ParseSearchReply(other));
    other[3] = 3;
    other[0] = 1;  // the whole word counts
    EXPECT_FALSE(ParseSearchReply(other));
}

TEST(SearchDatagramTest, FieldsNotReceivedCountAsZeroAndLongDatagramsAreCut)
{
    // 16 bytes: the command is there, every field lies beyond what arrived.
    const auto shortest = ParseSearchReply(Datagram(Gateway(), kSearchReplyMinimum));
    ASSERT_TRUE(shortest);
    EXPECT_EQ(shortest->FirmwareText(), "0.0");
    EXPECT_EQ(shortest->MacText(), "00-00-00-00-00-00");
    EXPECT_EQ(shortest->IpText(), "0.0.0.0");
    EXPECT_FALSE(shortest->RemoteConfigAllowed());

    // 40 bytes: up to the address; the state word is missing.
    const auto partial = ParseSearchReply(Datagram(Gateway(), 40));
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->IpText(), "192.168.0.10");
    EXPECT_EQ(partial->remoteConfig, 0u);

    const auto oversize = ParseSearchReply(Datagram(Gateway(), 1500));
    ASSERT_TRUE(oversize);
    EXPECT_EQ(oversize->IpText(), "192.168.0.10");
    EXPECT_EQ(oversize->remoteConfig, 1u);
}

}  // namespace
