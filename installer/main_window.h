#pragma once
// The wizard window. Its member functions are spread over one source file per page or concern;
// the controls keep the names of the original form.
#include "installer/core/install.h"
#include "installer/core/package_state.h"
#include "installer/texts/installer_texts.h"
#include "ui/car_list_table.h"
#include "ui/dialogs.h"
#include "ui/toolkit_language.h"
#include "cardata/car_list_file.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace installer {

class TForm2;
class TForm3;

class TForm1 : public QWidget {
public:
    // programPath: the path by which the program was started; its folder is the package folder.
    // dialogs: the boxes to show (the Qt dialogs when none is given).
    explicit TForm1(const std::string& programPath, std::unique_ptr<ui::Dialogs> dialogs = {});
    ~TForm1() override;

    ui::Dialogs& dialogs() { return *dialogs_; }

    // ---- start, shown step, strip (wizard_start.cpp) ----
    void FormCreate();
    void FormShow();
    void FormPaint();
    bool LoadListView(const std::string& path);

    // ---- pages (navigation.cpp) ----
    // Shows the notebook page of this caption; every page change goes through here.
    void showPage(const QString& caption);
    QString shownPage() const;
    // The notebook page of this caption.
    QWidget* page(const QString& caption) const;
    void Button4Click();
    void Button7Click();
    void Button17Click();
    void Button1Click();  // the exit question of every "Ende" before the install
    void Button12Click();
    void Button15Click();
    void BitBtn1Click();
    void Button20Click();
    void Button21Click();

    // ---- page "Einleitung" (intro_page.cpp) ----
    void Button2Click();
    void ComboBox7Change();
    void Label6Click();
    void Label21Click();

    // ---- the install (install_page.cpp) ----
    void ComboBox1Change();
    void Button5Click();
    void Button8Click();
    void Button18Click();
    // Every copy of the install; returns the package files that were not installed.
    std::vector<std::string> CopyCarFiles(const InstallChoices& choices);
    void RecordSwappedCars(const InstallChoices& choices);

    // ---- language (language_switch.cpp) ----
    void RadioButtonClick();
    const QString& slot(texts::TextSlot slot) const { return slots_[static_cast<int>(slot)]; }
    const std::string& readmeSectionName() const { return readmeSectionName_; }

    // ---- game folder (game_folder_field.cpp) ----
    void ReadGameFolder();
    void Button16Click();
    // The game folder: the folder field's text as it reads now.
    std::string gameFolder() const;

    // Runs the handler inside the guard; false when it ended in an error, which was shown.
    bool guarded(const std::function<void()>& handler);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Layout, one function per page (main_window_layout*.cpp).
    void buildFrame();
    void buildLanguagePage();
    void buildIntroPage();
    void buildChoicePage();
    void buildMultiChoicePage();
    void buildOptionsPage();
    void buildDonePage();
    void buildErrorPage();
    void buildCarListPage();
    void connectHandlers();
    void bindClick(QAbstractButton* button, void (TForm1::*handler)());
    // A notebook page with its caption and its title label.
    QWidget* addPage(const QString& caption, bool withTitle = true);

    void writeCaptions();
    void fillStockCarLists(texts::Language language);
    std::array<QRadioButton*, stockcars::kLanguageCount> languageButtons() const;
    void readSetupIni();
    void listColourFiles();
    void listModelVariants();
    texts::Language shownLanguage() const;
    InstallChoices installChoices() const;
    void offerBackups();
    // Page "Fertig", naming the package files that were not installed and, when the car list could
    // not record the car, the file it could not write (or the error).
    void showDonePage(const std::vector<std::string>& notInstalled, const std::optional<std::string>& notRecorded);

public:
    // ---- program-wide state ----
    std::unique_ptr<ui::Dialogs> dialogs_;
    std::string programPath_;
    PackageState package_;
    std::vector<std::string> colourFileNames_;   // FileListBox1: the files of the package's "color"
    std::vector<std::string> variantFileNames_;  // FileListBox2: the files of the package's "cars"
    std::string readmeSectionName_;
    ui::ToolkitLanguage toolkitLanguage_;  // follows the language shown
    std::array<QString, texts::kSlotCount> slots_;
    carlist::CarList carList_;  // the rows that ListView1 shows
    int optionsFlag_ = 0;       // 1: "Fertigstellen" on page "Waehlen" leads to page "Advanced"
    InstallState install_;      // the stock car entry and what the installs of this run put in place
    bool shownOnce_ = false;

    // The dialogs that the program creates after the wizard.
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;

    // ---- controls: the frame ----
    QLabel* Image2 = nullptr;
    QStackedWidget* TabbedNotebook1 = nullptr;  // the pages, each with its caption as window title

    // ---- page "Sprache" ----
    QLabel* Label2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;

    // ---- page "Einleitung" ----
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

    // ---- page "Waehlen" ----
    QLabel* Label9 = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button16 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QLabel* Label11 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QLabel* Label24 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;

    // ---- page "Mehrfachauswahl" ----
    QLabel* Label32 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button21 = nullptr;

    // ---- page "Advanced" ----
    QLabel* Label27 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label28 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLabel* Label30 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button19 = nullptr;

    // ---- page "Fertig" ----
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button12 = nullptr;

    // ---- page "Fehler" ----
    QLabel* Label16 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label25 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button15 = nullptr;

    // ---- page "Autoliste", never shown ----
    ui::CarListTable* ListView1 = nullptr;
};

}  // namespace installer
