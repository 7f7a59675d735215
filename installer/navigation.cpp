// Moving between the pages, the multi-choice page and leaving the wizard.
#include "installer/main_window.h"

#include "installer/pages.h"

#include <QComboBox>
#include <QListWidget>
#include <QStackedWidget>

namespace installer {

// A caption that names no page leaves the shown page as it is.
void TForm1::showPage(const QString& caption)
{
    if (QWidget* shown = page(caption))
        TabbedNotebook1->setCurrentWidget(shown);
}

QWidget* TForm1::page(const QString& caption) const
{
    // Pages are matched by window title in the order they were added, so if two pages share a
    // caption the first one wins.
    for (int index = 0; index < TabbedNotebook1->count(); ++index)
        if (TabbedNotebook1->widget(index)->windowTitle() == caption)
            return TabbedNotebook1->widget(index);
    return nullptr;
}

QString TForm1::shownPage() const
{
    return TabbedNotebook1->currentWidget()->windowTitle();
}

void TForm1::Button4Click()
{
    showPage(pages::kLanguage);
}

void TForm1::Button7Click()
{
    showPage(pages::kIntro);
}

void TForm1::Button17Click()
{
    showPage(pages::kChoice);
}

void TForm1::Button1Click()
{
    if (dialogs_->askWarning(slot(texts::TextSlot::ExitQuestion)))
        close();
}

void TForm1::Button12Click()
{
    close();
}

void TForm1::Button15Click()
{
    close();
}

void TForm1::BitBtn1Click()
{
    const int chosen = ComboBox1->currentIndex();
    // The row chosen in ComboBox1 is selected at the same index in ListBox2. A typed name leaves
    // the index at -1, and a disabled drop-down selects nothing, so the earlier selection stands.
    if (ComboBox1->isEnabled() && chosen >= 0 && chosen < ListBox2->count())
        ListBox2->item(chosen)->setSelected(true);
    showPage(pages::kMultiChoice);
}

void TForm1::Button21Click()
{
    // While stock cars are selected here, the install goes onto them instead of the chosen one.
    ComboBox1->setEnabled(ListBox2->selectedItems().isEmpty());
    showPage(pages::kChoice);
}

void TForm1::Button20Click()
{
    // Goes back without touching ComboBox1's enabled state, unlike Button21Click.
    showPage(pages::kChoice);
}

}  // namespace installer
