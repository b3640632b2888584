/*
 * Checks the DES routines against a known cipher text and against OpenSSL, with single and triple
 * passes, with and without chaining and padding. The helper run calls ZbqDoDES2 and expects
 * success, so the refusals are tested by direct calls. In chaining mode the output starts with the
 * chaining block, which the comparison cuts off and hands to OpenSSL.
 */
#include "services/Des.h"

#include <gmock/gmock.h>

#include <openssl/evp.h>
#include <memory>
#include <random>
#include <vector>

namespace drova {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr DesKey kKey1{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
constexpr DesKey kKey2{0xf1, 0xe0, 0xd3, 0xc2, 0xb5, 0xa4, 0x97, 0x86};

struct Mode {
    bool pad = false;
    int passes = 1;
    bool cbc = false;
    DesKey key1 = kKey1;
    DesKey key2 = kKey2;
};

Bytes run(const Bytes& input, bool encrypt, const Mode& mode) {
    // An empty vector may give a null pointer, so an empty input points here instead.
    const std::uint8_t nothing = 0;
    // One block of room for the padding and one for the chaining block; length goes in as the room
    // and comes back as the size used.
    Bytes output(input.size() + 2 * kDesBlockSize);
    std::size_t length = output.size();
    EXPECT_EQ(ZbqDoDES2(input.empty() ? &nothing : input.data(), input.size(), mode.key1, mode.key2,
                        output.data(), length, encrypt, mode.pad, mode.passes, mode.cbc),
              1);
    output.resize(length);
    return output;
}

/// Padded two-key triple DES, which is single DES when the keys are one. A chaining block makes it CBC.
Bytes encipherWithOpenSsl(const Bytes& plain, const DesKey& key1, const DesKey& key2, const Bytes& chain) {
    // The two keys in a row form the 16-byte key that the ede ciphers expect. With equal keys the
    // decrypting middle pass undoes the first, which leaves single DES.
    Bytes key(key1.begin(), key1.end());
    std::ranges::copy(key2, std::back_inserter(key));
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Bytes output(plain.size() + kDesBlockSize);
    int body = 0;
    int tail = 0;
    EXPECT_TRUE(EVP_EncryptInit(context.get(), chain.empty() ? EVP_des_ede_ecb() : EVP_des_ede_cbc(),
                                key.data(), chain.data()));
    EXPECT_TRUE(EVP_EncryptUpdate(context.get(), output.data(), &body, plain.data(), std::ssize(plain)));
    EXPECT_TRUE(EVP_EncryptFinal(context.get(), output.data() + body, &tail));
    output.resize(body + tail);
    return output;
}

TEST(Des, GivesThePublishedCipherText) {
    const std::string_view words = "Now is the time for all ";
    const Bytes plain(words.begin(), words.end());
    const Bytes cipher{0x3f, 0xa4, 0x0e, 0x8a, 0x98, 0x4d, 0x48, 0x15, 0x6a, 0x27, 0x17, 0x87,
                       0xab, 0x88, 0x83, 0xf9, 0x89, 0x3d, 0x51, 0xec, 0x4b, 0x56, 0x3b, 0x53};
    EXPECT_EQ(run(plain, true, {}), cipher);
    EXPECT_EQ(run(cipher, false, {}), plain);
}

TEST(Des, AgreesWithOpenSslInEveryModeAndAtEveryLength) {
    std::mt19937 dice(1);
    const auto roll = [&] { return static_cast<std::uint8_t>(dice()); };
    for (const bool cbc : {false, true}) {
        for (const int passes : {1, 3}) {
            // Covers every remainder of the block size. A full block still gains a block of
            // padding: 8 bytes become 16, or 24 with the chaining block.
            for (std::size_t length = 0; length <= 40; ++length) {
                SCOPED_TRACE(testing::Message()
                             << "cbc " << cbc << ", passes " << passes << ", length " << length);
                Mode mode{.pad = true, .passes = passes, .cbc = cbc};
                Bytes plain(length);
                std::ranges::generate(plain, roll);
                std::ranges::generate(mode.key1, roll);
                std::ranges::generate(mode.key2, roll);

                const Bytes cipher = run(plain, true, mode);
                const auto body = cipher.begin() + (cbc ? kDesBlockSize : 0);
                EXPECT_EQ(Bytes(body, cipher.end()),
                          encipherWithOpenSsl(plain, mode.key1, passes == 1 ? mode.key1 : mode.key2,
                                              Bytes(cipher.begin(), body)));
                EXPECT_EQ(run(cipher, false, mode), plain);
            }
        }
    }
}

TEST(Des, TheChainingBlockCannotBeForeseenFromTheSeed) {
    const auto encipherSeeded = [] {
        // The same seed, keys and plain text each time, so the results can differ only through the
        // chaining block.
        std::srand(1);
        return run(Bytes(8), true, {.cbc = true});
    };
    EXPECT_NE(encipherSeeded(), encipherSeeded());
}

TEST(Des, PaddingIsRemovedOnlyWhenAskedForAndWhenItChecksOut) {
    // Five bytes are filled up with three 3s, and they stay when removal is not asked for.
    EXPECT_EQ(run(run({1, 2, 3, 4, 5}, true, {}), false, {}), (Bytes{1, 2, 3, 4, 5, 3, 3, 3}));
    // None of these ends in valid padding: the first has 2, 3, 3 where three 3s are needed, and 0
    // and 9 lie outside 1 to 8.
    for (const Bytes& plain : {Bytes{1, 1, 1, 1, 1, 2, 3, 3}, Bytes(8, 0), Bytes(16, 9)}) {
        EXPECT_EQ(run(run(plain, true, {}), false, {.pad = true}), plain);
    }
}

TEST(Des, RefusesWhatItCannotDoAndSaysHowMuchRoomItNeeds) {
    Bytes buffer(32);
    // One byte short: 16 padded bytes need 24, and the call reports that in length.
    std::size_t length = 23;
    EXPECT_EQ(ZbqDoDES(buffer.data(), 16, kKey1, kKey2, buffer.data(), length, true, true, 1), 0);
    EXPECT_EQ(length, 24u);
    EXPECT_EQ(ZbqDoDES(buffer.data(), 13, kKey1, kKey2, nullptr, length, true, false, 1), 0);
    EXPECT_EQ(length, 16u);
    EXPECT_EQ(ZbqDoDES2(buffer.data(), 7, kKey1, kKey2, buffer.data(), length, false, true, 1, true), 0);
    EXPECT_EQ(length, 0u);
    // A refused call must not have written to the buffer.
    EXPECT_EQ(buffer, Bytes(32));
}

} // namespace
} // namespace drova
