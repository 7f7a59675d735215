#pragma once
#include <stdexcept>

namespace sfx {

// Why a package is refused: a missing, damaged or hostile part. The text completes "refused: ".
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sfx
