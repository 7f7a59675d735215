/*
 * Builds picture paths in the build's pictures folder and creates that folder on each call.
 */
#include "tests/support/pictures.h"

#include <QDir>

namespace testing_support {

QString picturePath(const QString& fileName)
{
    const QString folder = QStringLiteral(TOLVANE_PICTURES_FOLDER);
    QDir().mkpath(folder);
    return folder + u'/' + fileName;
}

}  // namespace testing_support
