#pragma once
// Pictures of pages go into the build folder, wherever the test runs from.
#include <QString>

namespace testing_support {

// The path for a picture of that file name, in the build folder's "pictures" (made when missing).
QString picturePath(const QString& fileName);

}  // namespace testing_support
