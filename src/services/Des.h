#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The Data Encryption Standard (FIPS 46), single or two-key triple, in ECB or CBC mode.
//
// DES is too weak to guard anything new; it is here for data that is already in this format. Bit strings are
// byte arrays whose bit 0 is the most significant bit of byte 0.
namespace drova {

constexpr std::size_t kDesBlockSize = 8;

using DesBlock = std::array<std::uint8_t, kDesBlockSize>;
using DesHalfBlock = std::array<std::uint8_t, kDesBlockSize / 2>;
using DesKey = DesBlock; ///< The parity bits are ignored.
using DesKeyPlus = std::array<std::uint8_t, 7>;
using DesRoundKey = std::array<std::uint8_t, 6>;
using DesSchedule = std::array<DesRoundKey, 16>;

/// For each i below the count, sets bit i of the target if bit table[i] of the source is set.
void ZbqMapTrueBits(std::span<const std::uint8_t> source, std::size_t count,
                    std::span<const std::uint8_t> table, std::span<std::uint8_t> target);

/// PC-1.
void ZbqCreateKeyPlus(const DesKey& key, DesKeyPlus& out);

void ZbqCreateInitialPermutation(const DesBlock& block, DesBlock& out);
void ZbqCreateSubKeys(const DesKey& key, DesSchedule& schedule);

/// The boxes count from 0.
std::uint8_t ZbqGetSBoxNibble(unsigned sixBits, std::size_t box);

/// The round function.
void ZbqMapThroughSBox(const DesHalfBlock& half, const DesRoundKey& roundKey, DesHalfBlock& out);

/// One pass over one block, which may be its own output.
void ZbqEncode64Bits(const DesBlock& in, DesBlock& out, const DesSchedule& schedule, bool encrypt);

/// Enciphers or deciphers a buffer, and returns 1 on success.
///
/// The passes use the two keys by turns and alternate in direction, so three make triple DES. A short last
/// block is always filled up; with pad so is an empty one, and deciphering removes filling that checks out.
/// With cbc the cipher text opens with a random chaining block, and one too short to hold it is refused.
///
/// The output length is the capacity on the way in and the length on the way out. It is set on failure too,
/// so a call without an output asks for the size. The output may be the input.
int ZbqDoDES2(const std::uint8_t* input, std::size_t inputLength, const DesKey& key1, const DesKey& key2,
              std::uint8_t* output, std::size_t& outputLength, bool encrypt, bool pad, int passes, bool cbc);

/// ZbqDoDES2 in ECB mode.
int ZbqDoDES(const std::uint8_t* input, std::size_t inputLength, const DesKey& key1, const DesKey& key2,
             std::uint8_t* output, std::size_t& outputLength, bool encrypt, bool pad, int passes);

} // namespace drova
