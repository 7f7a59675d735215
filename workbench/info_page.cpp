// The info page's links open in the desktop's browser or mail program.
#include "workbench/main_window.h"

#include "platform/shell.h"
#include "workbench/widget_events.h"

#include <QLabel>

namespace workbench {

void TForm1::connectInfoLinks()
{
    for (QLabel* link : {Label53, Label54, Label55, Label61, Label49})
        onClick(link, [link] { platform::shellOpen(link->text().toStdString()); });
}

}  // namespace workbench
