#pragma once
// A workbench window on the builder pages, with helpers that choose files as the modder does.
#include "tests/workbench/swap_fixture.h"

#include <string>
#include <vector>

namespace testing_support {

class BuilderTest : public SwapTest {
protected:
    // Chooses the files in the open dialog that the button shows.
    void chooseWith(QPushButton* button, const std::vector<std::string>& paths)
    {
        QStringList files;
        for (const std::string& path : paths)
            files << QString::fromStdString(path);
        dialogs->expectFiles(files);
        button->click();
    }

    // Gives the selected row of a model variant or colour file list a name.
    void nameRow(QListWidget* names, int row, QPushButton* nameButton, const QString& name)
    {
        names->setCurrentRow(row);
        dialogs->expectInput(name);
        nameButton->click();
    }

    // A setup picture the preview can show; its full path.
    std::string pickablePicture(const std::string& name) const
    {
        QImage picture(164, 314, QImage::Format_RGB32);
        picture.fill(QColor(0x7a, 0x1f, 0x1f));
        const std::string path = pickable(name);
        picture.save(QString::fromStdString(path), "BMP");
        return path;
    }

    // Fills every input of the five pages with files that exist, as a modder would.
    void fillEveryInput()
    {
        chooseWith(form->Button31, {pickable("aprilia/aprilia00.4ds", "model")});
        chooseWith(form->Button36, {pickable("aprilia/aprilia_cabrio.4ds", "cabrio")});
        nameRow(form->ListBox4, 0, form->Button51, QStringLiteral("Lancia Aprilia Cabrio"));
        chooseWith(form->Button32, {pickable("aprilia/aprilia_wreck.4ds", "wreck")});
        chooseWith(form->Button45, {pickable("aprilia/maps/aprilia_paint.bmp", "paint"),
                                    pickable("aprilia/maps/aprilia_wheel.tga", "wheel"),
                                    pickable("aprilia/maps/aprilia_glass.tga", "glass")});
        chooseWith(form->Button56, {pickable("aprilia/colours/aprilia_paint_green.bmp", "green")});
        nameRow(form->ListBox8, 0, form->Button58, QStringLiteral("green"));
        const std::vector<QPushButton*> soundPickers = {form->Button38, form->Button41, form->Button44, form->Button47,
                                                        form->Button50};
        const char* sounds[] = {"start.wav", "stop.wav", "idle.wav", "accelerate.wav", "horn.wav"};
        for (std::size_t sound = 0; sound < soundPickers.size(); ++sound)
            chooseWith(soundPickers[sound], {pickable(std::string("aprilia/sounds/") + sounds[sound], sounds[sound])});
        chooseWith(form->Button59, {pickable("aprilia/tables/vehicles.bin", "tables")});
        chooseWith(form->Button61, {pickablePicture("aprilia/setup.bmp")});
        form->Memo2->setPlainText(QStringLiteral("Der Lancia Aprilia von 1937, mit eigenen Texturen und Sounds.\n\nViel Spaß!"));
        form->Memo3->setPlainText(QStringLiteral("The Lancia Aprilia of 1937, with textures and sounds of its own."));
        form->Memo4->setPlainText(QStringLiteral("Lancia Aprilia z roku 1937."));
        form->Memo5->setPlainText(QStringLiteral("La Lancia Aprilia de 1937."));
        form->Edit18->setText(QStringLiteral("Lancia Aprilia 1937"));
        form->Edit19->setText(QStringLiteral("Velmo"));
        form->Edit20->setText(QStringLiteral("velmo@example.org"));
    }
};

}  // namespace testing_support
