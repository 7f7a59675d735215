// The info page's links open in the desktop's browser or mail program.
#include "workbench/main_window.h"

#include "platform/shell.h"
#include "ui/widget_events.h"

#include <QLabel>

namespace workbench {
namespace {

// What the desktop is handed for a link's caption: a bare mail address, which no opener takes,
// becomes a mailto: link; anything else goes as it stands.
std::string linkTarget(const QString& caption)
{
    const bool bareMailAddress = caption.contains(u'@') && !caption.contains(u':') && !caption.contains(u'/');
    return (bareMailAddress ? QStringLiteral("mailto:") + caption : caption).toStdString();
}

}  // namespace

void TForm1::connectInfoLinks()
{
    for (QLabel* link : {Label53, Label54, Label55, Label61, Label49})
        ui::onClick(link, [this, link] { guarded([link] { platform::shellOpen(linkTarget(link->text())); }); });
}

}  // namespace workbench
