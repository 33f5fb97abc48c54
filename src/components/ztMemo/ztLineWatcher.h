// What the line store tells about every change of the text.
#pragma once

namespace zt {

class TztLineWatcher {
public:
    // Lines [line, line + removed) became `inserted` lines; a line whose text changed in place is
    // removed = inserted = 1. Told after the change.
    virtual void LinesReplaced(int line, int removed, int inserted) = 0;

protected:
    ~TztLineWatcher() = default;
};

}  // namespace zt
