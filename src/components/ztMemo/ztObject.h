// Base of the objects a caller may attach to a line.
#pragma once

namespace zt {

class TObject {
public:
    virtual ~TObject() = default;
};

}  // namespace zt
