// The game folder field on page "Waehlen": the registry's proposal and the folder chooser.
#include "installer/main_window.h"

#include "installer/core/game_folder_proposal.h"
#include "installer/folder_chooser.h"

#include <QLineEdit>

namespace installer {

void TForm1::ReadGameFolder()
{
    if (const std::optional<std::string> folder = proposedGameFolder())
        Edit1->setText(QString::fromStdString(*folder));
}

void TForm1::Button16Click()
{
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

std::string TForm1::gameFolder() const
{
    return Edit1->text().toStdString();
}

}  // namespace installer
