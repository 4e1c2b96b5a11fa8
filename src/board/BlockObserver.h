#pragma once

namespace tumbleton {

// Notified when the last tile set falling by a clear has landed (after the round is PLAYING again).

class BlockObserver {
public:
    virtual ~BlockObserver() = default;
    virtual void Execute() = 0;
};

}  // namespace tumbleton
