/*
 * Enciphers and deciphers buffers with DES, built up from bit permutations. The buffer call works
 * out the result's length, checks the arguments, and then runs a cipher object over the input
 * block by block. That object holds the key schedules, made once per call, and chains the passes.
 * Chaining between blocks and padding are handled outside it, so the block routine knows only
 * eight bytes and a schedule.
 */
#include "services/Des.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "services/DesTables.h"

namespace drova {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kKeyHalfBits = 28;
constexpr std::size_t kSBoxInputBits = 6;

bool bitOf(std::span<const std::uint8_t> bytes, std::size_t bit) {
    // Bit 10, for example, is in byte 1 and is shifted down by 5.
    return (bytes[bit / 8] >> (7 - bit % 8) & 1) != 0;
}

template <std::size_t Bits>
std::array<std::uint8_t, Bits / 8> permuted(std::span<const std::uint8_t> source,
                                            const std::array<std::uint8_t, Bits>& table) {
    // The array must start zeroed, because the mapping sets bits and never clears them.
    std::array<std::uint8_t, Bits / 8> result{};
    ZbqMapTrueBits(source, Bits, table, result);
    return result;
}

template <std::size_t Size>
std::array<std::uint8_t, Size> xored(std::array<std::uint8_t, Size> a,
                                     const std::array<std::uint8_t, Size>& b) {
    for (std::size_t i = 0; i < Size; ++i) {
        a[i] ^= b[i];
    }
    return a;
}

/// Each half of the key turned left by so many bits.
DesKeyPlus rotated(const DesKeyPlus& key, std::size_t bits) {
    std::array<std::uint8_t, 2 * kKeyHalfBits> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The wrap stays inside each 28-bit half. For a turn of 1, bit 27 is taken from bit 0, bit
        // 28 from bit 29, and bit 55 from bit 28.
        table[i] = static_cast<std::uint8_t>(i / kKeyHalfBits * kKeyHalfBits + (i + bits) % kKeyHalfBits);
    }
    return permuted(key, table);
}

/// All the passes over a block, in one direction.
class Cipher {
public:
    Cipher(const DesKey& key1, const DesKey& key2, bool encrypt, int passes)
        : encrypt_(encrypt), passes_(passes) {
        ZbqCreateSubKeys(key1, schedules_[0]);
        if (passes > 1) {
            ZbqCreateSubKeys(key2, schedules_[1]);
        }
    }

    DesBlock operator()(DesBlock block) const {
        for (int pass = 0; pass < passes_; ++pass) {
            // Three passes encipher with key 1, decipher with key 2 and encipher with key 1; the
            // other direction swaps each step. An odd sequence reads the same backwards, which is
            // why the swapped one undoes it.
            ZbqEncode64Bits(block, block, schedules_[pass % 2], encrypt_ == (pass % 2 == 0));
        }
        return block;
    }

private:
    std::array<DesSchedule, 2> schedules_{};
    bool encrypt_;
    int passes_;
};

/// The block at an offset. Missing bytes are filled with their number.
DesBlock blockAt(std::span<const std::uint8_t> input, std::size_t offset) {
    // For 13 bytes at offset 8, five are present and three bytes of value 3 follow. An offset
    // equal to the input size gives a block of eight 8s; a larger one would wrap the subtraction.
    const std::size_t present = std::min(kDesBlockSize, input.size() - offset);
    DesBlock block;
    block.fill(static_cast<std::uint8_t>(kDesBlockSize - present));
    std::ranges::copy(input.subspan(offset, present), block.begin());
    return block;
}

void append(Bytes& bytes, const DesBlock& block) {
    bytes.insert(bytes.end(), block.begin(), block.end());
}

std::size_t resultLength(std::size_t inputLength, bool encrypt, bool pad, bool cbc) {
    const std::size_t chainLength = cbc ? kDesBlockSize : 0;
    const std::size_t wholeBlocks = inputLength - inputLength % kDesBlockSize;
    if (!encrypt) {
        // A trailing partial block is not counted, and the minimum keeps the unsigned difference
        // from wrapping when there is no whole block.
        return wholeBlocks - std::min(wholeBlocks, chainLength);
    }
    // Enciphering 13 bytes with chaining takes 8 + 8 + 8 = 24. Without chaining, 16 bytes take 24
    // with pad and 16 without.
    return chainLength + wholeBlocks + (pad || wholeBlocks < inputLength ? kDesBlockSize : 0);
}

Bytes encipher(std::span<const std::uint8_t> input, std::size_t length, const Cipher& cipher, bool cbc) {
    Bytes result;
    DesBlock previous{};
    if (cbc) {
        Random::fillFromSystem(previous);
        // The enciphered random block is both the first output and the value mixed into the first
        // block of text.
        previous = cipher(previous);
        append(result, previous);
    }
    // The result's length ends the loop, not the input's, so the block that is all padding gets
    // made too.
    for (std::size_t offset = 0; result.size() < length; offset += kDesBlockSize) {
        const DesBlock block = blockAt(input, offset);
        previous = cipher(cbc ? xored(block, previous) : block);
        append(result, previous);
    }
    return result;
}

Bytes decipher(std::span<const std::uint8_t> input, std::size_t length, const Cipher& cipher, bool cbc) {
    Bytes result;
    for (std::size_t offset = cbc ? kDesBlockSize : 0; result.size() < length; offset += kDesBlockSize) {
        const DesBlock block = cipher(blockAt(input, offset));
        // Chaining needs the preceding cipher block, which is read from the input; that is why
        // deciphering starts at offset 8.
        append(result, cbc ? xored(block, blockAt(input, offset - kDesBlockSize)) : block);
    }
    return result;
}

void removePadding(Bytes& text) {
    const std::uint8_t count = text.empty() ? 0 : text.back();
    // Text ending in 3, 3, 3 loses three bytes, but an ending of 5, 3 stays as it is. A count of
    // 0, also used for empty text, removes nothing.
    if (count <= kDesBlockSize && std::count(text.end() - count, text.end(), count) == count) {
        text.erase(text.end() - count, text.end());
    }
}

} // namespace

void ZbqMapTrueBits(std::span<const std::uint8_t> source, std::size_t count,
                    std::span<const std::uint8_t> table, std::span<std::uint8_t> target) {
    for (std::size_t bit = 0; bit < count; ++bit) {
        if (bitOf(source, table[bit])) {
            target[bit / 8] |= 0x80 >> bit % 8;
        }
    }
}

void ZbqCreateKeyPlus(const DesKey& key, DesKeyPlus& out) {
    out = permuted(key, des::kPermutedChoice1);
}

void ZbqCreateInitialPermutation(const DesBlock& block, DesBlock& out) {
    out = permuted(block, des::kInitialPermutation);
}

void ZbqCreateSubKeys(const DesKey& key, DesSchedule& schedule) {
    DesKeyPlus halves;
    ZbqCreateKeyPlus(key, halves);
    for (std::size_t round = 0; round < schedule.size(); ++round) {
        // The turns add up, since each round starts from the halves the previous one left.
        halves = rotated(halves, des::kKeyRotations[round]);
        schedule[round] = permuted(halves, des::kPermutedChoice2);
    }
}

std::uint8_t ZbqGetSBoxNibble(unsigned sixBits, std::size_t box) {
    // The outer two bits choose the row and the middle four the column: 101101 gives row 3, column
    // 6.
    const unsigned row = (sixBits >> 4 & 0b10) | (sixBits & 1);
    const unsigned column = sixBits >> 1 & 0b1111;
    return des::kSBoxes[box][row][column];
}

void ZbqMapThroughSBox(const DesHalfBlock& half, const DesRoundKey& roundKey, DesHalfBlock& out) {
    const DesRoundKey mixed = xored(permuted(half, des::kExpansion), roundKey);
    DesHalfBlock nibbles{};
    for (std::size_t box = 0; box < std::size(des::kSBoxes); ++box) {
        unsigned sixBits = 0;
        for (std::size_t bit = 0; bit < kSBoxInputBits; ++bit) {
            sixBits = sixBits << 1 | bitOf(mixed, box * kSBoxInputBits + bit);
        }
        // Two boxes share a byte, the even one in the high half: box 5 fills the low half of byte
        // 2.
        nibbles[box / 2] |= ZbqGetSBoxNibble(sixBits, box) << (box % 2 == 0 ? 4 : 0);
    }
    out = permuted(nibbles, des::kRoundPermutation);
}

void ZbqEncode64Bits(const DesBlock& in, DesBlock& out, const DesSchedule& schedule, bool encrypt) {
    DesBlock block;
    ZbqCreateInitialPermutation(in, block);
    DesHalfBlock left;
    DesHalfBlock right;
    std::copy_n(block.begin(), left.size(), left.begin());
    std::copy_n(block.begin() + left.size(), right.size(), right.begin());

    for (std::size_t round = 0; round < schedule.size(); ++round) {
        DesHalfBlock mask;
        // Deciphering is the same network with the round keys taken from last to first.
        ZbqMapThroughSBox(right, schedule[encrypt ? round : schedule.size() - 1 - round], mask);
        // The new right half is computed from the old left before either is overwritten.
        left = std::exchange(right, xored(left, mask));
    }

    // The halves leave in the opposite order.
    std::ranges::copy(left, std::ranges::copy(right, block.begin()).out);
    out = permuted(block, des::kFinalPermutation);
}

int ZbqDoDES2(const std::uint8_t* input, std::size_t inputLength, const DesKey& key1, const DesKey& key2,
              std::uint8_t* output, std::size_t& outputLength, bool encrypt, bool pad, int passes, bool cbc) {
    // The needed length is stored before any check, so a refused call still reports it.
    const std::size_t capacity = std::exchange(outputLength, resultLength(inputLength, encrypt, pad, cbc));
    const bool lacksChainingBlock = cbc && !encrypt && inputLength < kDesBlockSize;
    // Capacity is measured before padding comes off: 16 deciphered bytes need room for 16, even if
    // only 13 remain.
    if (!input || !output || capacity < outputLength || lacksChainingBlock) {
        return 0;
    }
    const Cipher cipher(key1, key2, encrypt, passes);
    Bytes result = (encrypt ? encipher : decipher)({input, inputLength}, outputLength, cipher, cbc);
    if (pad && !encrypt) {
        removePadding(result);
    }
    // Copying only after all blocks are done is what allows the output to overlay the input.
    std::ranges::copy(result, output);
    outputLength = result.size();
    return 1;
}

int ZbqDoDES(const std::uint8_t* input, std::size_t inputLength, const DesKey& key1, const DesKey& key2,
             std::uint8_t* output, std::size_t& outputLength, bool encrypt, bool pad, int passes) {
    return ZbqDoDES2(input, inputLength, key1, key2, output, outputLength, encrypt, pad, passes, false);
}

} // namespace drova
