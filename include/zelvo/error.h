#pragma once

#include <stdexcept>

namespace zelvo {

/// Every failure that the library reports. The text is one line, fit to show to a user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zelvo
