#pragma once

#include <string>

namespace Qev {

// What a node handed out by the object pool carries: the template it was made from, a step when
// it is handed out and one when it comes back.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual const std::string& Template() const = 0;
    virtual void Template(const std::string& templateName) = 0;
    virtual void Init() = 0;
    virtual void Terminate() = 0;
};

}  // namespace Qev
