#pragma once

namespace drova {

/// So many of one kind: balls of a colour or links of a length, as a goal or as counted so far.
class TypeNums {
public:
    TypeNums() = default;
    TypeNums(int type, int nums) : type_(type), nums_(nums) {}

    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    int getNums() const { return nums_; }
    void setNums(int nums) { nums_ = nums; }

    bool operator==(const TypeNums&) const = default;

private:
    int type_ = 0;
    int nums_ = 0;
};

} // namespace drova
