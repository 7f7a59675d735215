#pragma once
// The workbench's one window. Its member functions are spread over one source file per page or
// concern (main_window_*.cpp, swap_*.cpp, ...); the controls keep the names of the original form.
#include "ui/car_list_table.h"
#include "ui/dialogs.h"
#include "ui/toolkit_language.h"
#include "workbench/core/paired_file_list.h"
#include "cardata/car_list_file.h"
#include "cardata/game_file_backup.h"
#include "cardata/seen_car_list_file.h"
#include "cardata/stock_car_catalogue.h"
#include "workbench/texts/workbench_texts.h"

#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace platform {
class Error;
}

namespace workbench {

struct FileInput;
struct PairedListInput;
struct SetupPackageInputs;

class TForm1 : public QWidget {
public:
    // programPath: the path by which the program was started; its folder is the game folder.
    // dialogs: the boxes to show (the Qt dialogs when none is given).
    explicit TForm1(const std::string& programPath, std::unique_ptr<ui::Dialogs> dialogs = {});
    ~TForm1() override;

    ui::Dialogs& dialogs() { return *dialogs_; }
    const std::string& gameFolder() const { return gameFolder_; }

    // ---- start, page bar, settings, close (main_window_start.cpp) ----
    void FormCreate();
    void FormClose();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void Button69Click();

    // ---- language (language_switch.cpp) ----
    void RadioButtonClick();
    void TntComboBox1Change();

    // ---- car list file (car_list_view.cpp) ----
    // A change of the car list: gets the rows and the place of the car selected in ListView1
    // (nullopt for none), and leaves that place where the car then stands (nullopt once removed).
    using CarListChange = std::function<void(carlist::CarList& rows, std::optional<std::size_t>& chosenCar)>;
    // One change of the car list file, under the lock that the installer takes too: the file is
    // read again when another program wrote it (its rows relabelled in the window's language and
    // the selected car found again in them), change runs, the rows are written, and ListView1
    // shows them with the chosen car selected where change left it, also when a step throws.
    // A file that the reader rejects is kept aside and the change runs on the rows shown; the box
    // that reports it names where the file was kept.
    void changeCarList(const CarListChange& change);
    // Writes the car list: a change of no row, which takes in what another program wrote.
    void SaveListView();
    // Reads the car list file again when it exists, relabels its rows in the window's language and
    // writes it back, keeping the selected car selected where the file still holds it. A file that
    // the reader rejects is written over as a change is, except while no row is held (at start):
    // then it is left as it is.
    void ReloadCarList();
    // ReloadCarList when the file is no longer the one this window last read or wrote.
    void reloadCarListIfChanged();
    // Runs a reload of the start or of a language switch, which go on where the relabelled rows
    // cannot be written back: a box then says which file and why.
    void reloadTellingWhyNotSaved(void (TForm1::*reload)());

    // ---- swap page (swap_page.cpp) ----
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void ComboBox1Change();
    void Button8Click();
    void Button9Click();
    void ResetSwapPage();

    // ---- extended settings (extended_settings.cpp) ----
    void SpeedButton1Click();

    // ---- swap engine (swap_engine.cpp) ----
    void Button7Click();
    // Returns the stock car rows (of ListBox12, or the row of ComboBox1) whose model file 1 the
    // model now is: only those cars went in.
    std::vector<int> CopyCarFiles();
    void RecordSwappedCars(const std::vector<int>& modelPlacedRows);
    // Both write the given maps file names as the maps list file of each stock car they record,
    // then the car list file. RecordSelectedCars records the given rows of ListBox12, ascending.
    void RecordChosenCar(const std::vector<std::string>& mapsFileNames);
    void RecordSelectedCars(const std::vector<int>& stockCarRows, const std::vector<std::string>& mapsFileNames);

    // ---- car list page and multi-selection page (car_list_page.cpp, multi_selection_page.cpp) ----
    void ListView1ColumnClick(int column);
    void Button63Click();
    void Button64Click();
    void Button65Click();
    void Button66Click();
    void SpeedButton18Click();
    void Button67Click();
    void Button68Click();

    // ---- setup package build (setup_build.cpp) ----
    void SpeedButton16Click();
    void BuildSetupPackage();
    void ResetSetupPages();

    // ---- language text slots ----
    const QString& slot(texts::TextSlot slot) const { return slots_[static_cast<int>(slot)]; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout, one function per page (main_window_layout_*.cpp).
    void buildFrame();
    void buildSwapPage();
    void buildExtendedSettings();
    void buildBuilderPages();
    void buildCarListPage();
    void buildMultiSelectionPage();
    void buildSettingsPage();
    void buildInfoPage();
    void connectHandlers();
    // Runs the handler, inside the guard, when the button is clicked.
    void bindClick(QAbstractButton* button, void (TForm1::*handler)());

    // Shared steps.
    bool guarded(const std::function<void()>& handler);
    void applySavedLanguage();
    void applyDataXtractorMarkerRule();
    void showOnlyPanel(QFrame* panel);
    // Shows the panel and hides the others of the list. When a control of a panel hidden here held
    // the focus (the button that changed the page, say), the focus goes to the first control of the
    // panel shown instead of wherever Qt would move it from a hidden control.
    void showPanelAmong(QFrame* panel, std::initializer_list<QFrame*> panels);
    void setHelpBoxHeights(int boxHeight, int memoHeight);
    void showPageWithHelpBox(QFrame* panel);
    void writeCaptions(texts::Language language);
    void fillStockCarLists(texts::Language language);
    std::array<QRadioButton*, languages::kLanguageCount> languageButtons() const;
    void connectContextHelp();
    void connectInfoLinks();
    void connectSwapPage();
    void connectExtendedSettings();
    void connectCarListPage();
    void connectMultiSelectionPage();
    void connectBuilderPages();

    // ---- private steps of the swap page, extended settings and swap engine ----
    // Shows the open dialog; the first chosen file, or nullopt when it was cancelled.
    std::optional<std::string> pickFile(ui::OpenDialogState& dialog);
    // Shows a picked path in its field, scrolled to its end, and parks the focus on Editextra.
    void showPickedPath(QLineEdit* field, const std::string& path);
    // Unchecks the backup box and enables it only when the game file to back up exists.
    void offerBackup(QCheckBox* box, const std::string& gameFile);
    void resetExtendedSettings();

    // ---- file inputs and paired lists, shared by the swap page, extended settings and builder ----
    // (file_inputs.cpp)
    void connectFileInputs(const std::vector<FileInput>& inputs);
    void pickFileInput(const FileInput& input);
    void clearFileInput(const FileInput& input);  // asks first
    void addListedFiles(const PairedListInput& list);
    void showListedPath(const PairedListInput& list);
    void changeListedPath(const PairedListInput& list);
    void deleteListedFile(const PairedListInput& list);  // asks first
    PairedListInput swapMapsList();

    // ---- private steps of the builder pages and the build ----
    std::vector<FileInput> builderFileInputs();
    PairedListInput modelVariantsList();
    PairedListInput packageMapsList();
    PairedListInput colourFilesList();
    // Shows one builder page; the other pages of Panel1 to Panel9 are hidden.
    void showBuilderPage(QFrame* page);
    // "benennen": the selected row takes the name the user gives it.
    void nameListedFile(const PairedListInput& list, texts::TextSlot title, texts::TextSlot prompt);
    void declarePaintFile();
    SetupPackageInputs setupPackageInputs() const;
    // The error box of a build that made no package, with what the batch printed last.
    void reportPackageNotBuilt(const std::vector<std::string>& batchLines);
    // The rows selected in the multi-selection list ListBox12, ascending.
    std::vector<int> selectedStockCarRows() const;
    // Shows the maps files whose names the maps list file cannot hold; true when there are any.
    bool refuseUnlistableMapsFiles();
    // The stock car rows that the swap page's swap goes onto.
    std::vector<int> swapTargetRows() const;
    // Shows the file that the recording of cars onto these stock car rows could not write (the car
    // list folders are made first); true when there is one.
    bool refuseUnrecordableCars(const std::vector<int>& stockCarRows);
    // Runs the recording of cars that went into the game; false, after telling the user that they
    // are in the game but not on the car list, when it failed.
    bool recordedOrTold(const std::function<void()>& recording);
    // Asks the new car's name for the stock car of the label; "(no name)" for none.
    std::string askCarName(const QString& stockCarLabel);

    // ---- private steps of the car list page and multi-selection page ----
    // The selected car list row; -1, after telling the user, when there is none.
    int selectedCarListRowOrTell();
    // Refreshes ListView1 from carList_ with the given row selected (nullopt: none).
    void showCarListRowsSelecting(std::optional<std::size_t> row);
    // "übernehmen" in mode "nonsetup": copies the selected car onto the stock cars selected in
    // ListBox12 and records them.
    void duplicateSelectedCar();

    enum class Relabelling { OfRowsReadAgain, OfAllRows };
    void updateCarList(const CarListChange& change, Relabelling relabelling,
                       carlist::SeenCarListFile::RejectedFile whenRejected);
    // Sets every row's stock car label in the window's language; a row without a number as its ID
    // throws.
    void relabelCarListRows(carlist::CarList& rows) const;
    // The box text of a car list write that failed: the message, then the file that could not be
    // written (the car list file where the error names none) and why, in the window's language.
    QString carListNotSavedText(texts::TextSlot message, const platform::Error& failed) const;
    int selectedCarListRow() const;  // -1 when none is selected
    std::string gamePath(const std::string& relative) const { return gameFolder_ + relative; }

public:
    // ---- program-wide state ----
    std::unique_ptr<ui::Dialogs> dialogs_;
    std::string programPath_;
    std::string gameFolder_;
    std::string sevenZipFolder_;
    std::string languageCode_;
    ui::ToolkitLanguage toolkitLanguage_;  // follows the language shown
    std::string mode_;
    int stockCarIndex_ = 0;
    stockcars::StockCarEntry stockCarEntry_;
    QString extendedToggleState_;
    int helpBoxBaseHeight_ = 0;
    int helpMemoBaseHeight_ = 0;
    int helpNumberShown_ = 0;
    std::array<QString, texts::kSlotCount> slots_;
    carlist::CarList carList_;  // the rows that ListView1 shows, in its order
    carlist::SeenCarListFile carListFile_;
    bool handlerRunning_ = false;

    // Swap inputs (swap page and extended settings).
    std::string chosenModelPath_;
    PairedFileList swapMapsFiles_;  // ListBox2 over ListBox1
    std::string chosenDamageModelPath_;
    std::array<std::string, stockcars::kSoundCount> chosenSoundPaths_;  // in the order of stockcars::soundFiles()
    std::string chosenTablesPath_;
    std::string duplicatedCarName_;
    cardata::ReplacedGameFiles replacedGameFiles_;  // what the swaps and duplications of this run copied over
    // The rows of ListBox12 that "übernehmen" applied for the swap page's swap, ascending; while
    // there are any, the swap goes onto them and ComboBox1 is disabled.
    std::vector<int> appliedStockCarRows_;

    // Builder inputs (builder pages).
    std::string packageModelPath_;
    std::string packageDamageModelPath_;
    PairedFileList modelVariants_;                  // ListBox4 over ListBox3
    PairedFileList packageMapsFiles_;               // ListBox6 over ListBox5; row 0 is the paint file
    PairedFileList colourFiles_;                    // ListBox8 over ListBox7
    std::array<std::string, 5> packageSoundPaths_;  // engine start, stop, base tone, acceleration, horn
    std::string packageTablesPath_;
    std::string setupPicturePath_;

    // Sort state of the car list.
    int sortColumn_ = 0;
    int lastSortColumn_ = 0;
    bool sortDescending_ = false;

    // Open dialogs.
    ui::OpenDialogState OpenDialog1;
    ui::OpenDialogState OpenDialog2;

    // ---- controls: frame and right column ----
    QLabel* Image3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QButtonGroup* pageBar = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Panel7 = nullptr;
    QFrame* Panel8 = nullptr;
    QFrame* Panel9 = nullptr;
    QFrame* Panel10 = nullptr;
    QFrame* Panel11 = nullptr;
    QGroupBox* GroupBox33 = nullptr;
    QLabel* Label50 = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* GroupBox10 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QPushButton* Button70 = nullptr;
    // Hidden language buttons and the edit that parks the focus below the client area.
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QLineEdit* Editextra = nullptr;

    // ---- swap page (Panel1) ----
    QLabel* Label3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QPushButton* Button7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;

    // ---- extended settings (Panel2) ----
    QGroupBox* GroupBox6 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button26 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label23 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button22 = nullptr;
    QPushButton* Button23 = nullptr;
    QPushButton* Button25 = nullptr;
    QPushButton* Button28 = nullptr;
    QPushButton* Button30 = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button27 = nullptr;
    QCheckBox* CheckBox2 = nullptr;

    // ---- builder page 1 (Panel3) ----
    QLabel* Label26 = nullptr;
    QGroupBox* GroupBox11 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QPushButton* Button31 = nullptr;
    QGroupBox* GroupBox13 = nullptr;
    QListWidget* ListBox4 = nullptr;
    QPushButton* Button34 = nullptr;
    QPushButton* Button35 = nullptr;
    QPushButton* Button36 = nullptr;
    QPushButton* Button37 = nullptr;
    QPushButton* Button51 = nullptr;
    QGroupBox* GroupBox12 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QPushButton* Button32 = nullptr;
    QPushButton* Button33 = nullptr;
    QToolButton* SpeedButton9 = nullptr;

    // ---- builder page 2 (Panel4) ----
    QLabel* Label27 = nullptr;
    QGroupBox* GroupBox15 = nullptr;
    QListWidget* ListBox6 = nullptr;
    QPushButton* Button39 = nullptr;
    QPushButton* Button42 = nullptr;
    QPushButton* Button45 = nullptr;
    QPushButton* Button48 = nullptr;
    QPushButton* Button53 = nullptr;
    QGroupBox* GroupBox16 = nullptr;
    QListWidget* ListBox8 = nullptr;
    QPushButton* Button54 = nullptr;
    QPushButton* Button55 = nullptr;
    QPushButton* Button56 = nullptr;
    QPushButton* Button57 = nullptr;
    QPushButton* Button58 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QToolButton* SpeedButton11 = nullptr;

    // ---- builder page 3 (Panel5) ----
    QLabel* Label33 = nullptr;
    QGroupBox* GroupBox14 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label32 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QPushButton* Button38 = nullptr;
    QPushButton* Button40 = nullptr;
    QPushButton* Button41 = nullptr;
    QPushButton* Button43 = nullptr;
    QPushButton* Button44 = nullptr;
    QPushButton* Button46 = nullptr;
    QPushButton* Button47 = nullptr;
    QPushButton* Button49 = nullptr;
    QPushButton* Button50 = nullptr;
    QPushButton* Button52 = nullptr;
    QGroupBox* GroupBox17 = nullptr;
    QLineEdit* Edit16 = nullptr;
    QPushButton* Button59 = nullptr;
    QPushButton* Button60 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QToolButton* SpeedButton13 = nullptr;

    // ---- builder page 4 (Panel6) ----
    QLabel* Label34 = nullptr;
    QGroupBox* GroupBox18 = nullptr;
    QGroupBox* GroupBox19 = nullptr;
    QGroupBox* GroupBox20 = nullptr;
    QGroupBox* GroupBox21 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
    QPlainTextEdit* Memo5 = nullptr;
    QToolButton* SpeedButton14 = nullptr;
    QToolButton* SpeedButton15 = nullptr;

    // ---- builder page 5 (Panel7) ----
    QLabel* Label35 = nullptr;
    QGroupBox* GroupBox22 = nullptr;
    QLineEdit* Edit17 = nullptr;
    QPushButton* Button61 = nullptr;
    QPushButton* Button62 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Label36 = nullptr;
    QGroupBox* GroupBox23 = nullptr;
    QLineEdit* Edit18 = nullptr;
    QGroupBox* GroupBox24 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QGroupBox* GroupBox25 = nullptr;
    QLineEdit* Edit20 = nullptr;
    QToolButton* SpeedButton16 = nullptr;
    QToolButton* SpeedButton17 = nullptr;
    QPlainTextEdit* Memo6 = nullptr;  // hidden: the standard output of every build command

    // ---- car list page (Panel8) ----
    QLabel* Label37 = nullptr;
    QGroupBox* GroupBox26 = nullptr;
    ui::CarListTable* ListView1 = nullptr;
    QGroupBox* GroupBox27 = nullptr;
    QPushButton* Button63 = nullptr;
    QPushButton* Button64 = nullptr;
    QPushButton* Button65 = nullptr;
    QPushButton* Button66 = nullptr;

    // ---- multi-selection page (Panel9) ----
    QGroupBox* GroupBox29 = nullptr;
    QListWidget* ListBox12 = nullptr;
    QGroupBox* GroupBox28 = nullptr;
    QPushButton* Button67 = nullptr;
    QPushButton* Button68 = nullptr;

    // ---- settings page (Panel10) ----
    QLabel* Label38 = nullptr;
    QGroupBox* GroupBox30 = nullptr;
    QComboBox* TntComboBox1 = nullptr;
    QGroupBox* GroupBox31 = nullptr;
    QLineEdit* Edit21 = nullptr;
    QGroupBox* GroupBox32 = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* Label40 = nullptr;
    QLabel* Label41 = nullptr;
    QPushButton* Button69 = nullptr;

    // ---- info page (Panel11) ----
    QLabel* Label42 = nullptr;
    QLabel* Label43 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* Label45 = nullptr;
    QLabel* Label46 = nullptr;
    QLabel* Label47 = nullptr;
    QLabel* Label48 = nullptr;
    QLabel* Label49 = nullptr;
    QLabel* Label51 = nullptr;
    QLabel* Label52 = nullptr;
    QLabel* Label53 = nullptr;
    QLabel* Label54 = nullptr;
    QLabel* Label55 = nullptr;
    QLabel* Label56 = nullptr;
    QLabel* Label57 = nullptr;
    QLabel* Label58 = nullptr;
    QLabel* Label59 = nullptr;
    QLabel* Label60 = nullptr;
    QLabel* Label61 = nullptr;
};

}  // namespace workbench
