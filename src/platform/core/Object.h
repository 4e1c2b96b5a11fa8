#pragma once
// Base of everything a Ref<T> can point at (scene objects and components). It carries the liveness
// token that handles share: destroying the object flips the token at once, so every handle reads as
// missing from that moment, although the memory is only released at the end of the frame.

#include <cstdint>
#include <memory>

namespace engine {

class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    virtual ~Object() {
        if (*alive_) ++deaths_;
        *alive_ = false;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return living_; }
    // How many objects have been destroyed so far in the process. Plain pointers into objects that were
    // alive when this number was read stay good for as long as it reads the same.
    static uint64_t Deaths() { return deaths_; }
    const std::shared_ptr<bool>& AliveToken() const { return alive_; }

protected:
    void MarkDead() {
        if (*alive_) ++deaths_;
        *alive_ = false;
        living_ = false;
    }

private:
    std::shared_ptr<bool> alive_;
    bool living_ = true;  // the token's value, read without reaching into its shared block
    static inline uint64_t deaths_ = 0;
};

}  // namespace engine
