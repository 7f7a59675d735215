#pragma once
// The workbench's language text slots and their texts in the four languages (UTF-8).
#include "cardata/language.h"

#include <string>

namespace texts {

using languages::Language;

// In the order of the text table: captions by page, the page bar, message and input boxes,
// the context help.
enum class TextSlot {
    IntroText,
    Step1Title,
    BrowseCaption,
    Step2Title,
    AddFileCaption,
    ShowPathCaption,
    ChangePathCaption,
    DeleteEntryCaption,
    Step3Title,
    StockCarPrompt,
    Step4Title,
    BackupModelsCaption,
    Step5Title,
    SwapCaption,
    RestartCaption,
    CloseCaption,
    HelpBoxTitle,
    WarningTitle,
    DataXtractorWarning,
    ExtendedSettingsTitle,
    ExtendedIntroLine1,
    ExtendedIntroLine2,
    ExtendedIntroLine3,
    ExtendedIntroLine4,
    ToExtendedCaption,
    ToStandardCaption,
    DamageModelTitle,
    SoundFilesTitle,
    TablesFileTitle,
    BackupTablesCaption,
    EngineStartLabel,
    EngineStopLabel,
    EngineBaseToneLabel,
    AccelerationLabel,
    HornLabel,
    ClearCaption,
    BuilderPage1Heading,
    BuilderPage2Heading,
    BuilderPage3Heading,
    BuilderPage4Heading,
    BuilderPage5Heading,
    PackageModelTitle,
    PackageDamageModelTitle,
    ModelVariantsTitle,
    NameEntryCaption,
    PackageMapsFilesTitle,
    DeclareStandardCaption,
    ColourFilesTitle,
    PackageSoundsTitle,
    PackageTablesFileTitle,
    ReadmeGermanTitle,
    ReadmeEnglishTitle,
    ReadmeCzechTitle,
    ReadmeFrenchTitle,
    SetupPictureTitle,
    PreviewLabel,
    CarNameTitle,
    ModderNameTitle,
    MailAddressTitle,
    BackCaption,
    NextCaption,
    BuildCaption,
    CarListHeading,
    CarListTitle,
    NewCarColumn,
    ReplacedCarColumn,
    OptionsTitle,
    UninstallCaption,
    DuplicateCaption,
    RenameCaption,
    CountCaption,
    MultiSelectTitle,
    CancelBackCaption,
    ApplyCaption,
    SettingsHeading,
    SevenZipFolderTitle,
    SaveSettingsTitle,
    SaveSettingsLine1,
    SaveSettingsLine2,
    SaveSettingsLine3,
    SaveCaption,
    ProgramNameLabel,
    ProgrammedByLabel,
    IdeasLabel,
    HomepagesLabel,
    ContactLabel,
    TranslationsLabel,
    CzechTranslationLabel,
    FrenchTranslationLabel,
    TestersLabel,
    SwapPageButton,
    BuilderPageButton,
    CarListPageButton,
    SettingsPageButton,
    InfoPageButton,
    FilePathPrefix,
    NoEntrySelectedMessage,
    ConfirmDeleteQuestion,
    IncompleteMessage,
    NoMapsFilesQuestion,
    SwapDoneMessage,
    AddCarInputTitle,
    AddCarInputPrompt,
    RestartQuestion,
    CarNameInputTitle,
    CarNameInputPrompt,
    ColourNameInputTitle,
    ColourNameInputPrompt,
    NoCarsMessage,
    OneCarMessage,
    CarCountPrefix,
    CarCountSuffix,
    NoCarSelectedMessage,
    PackageDoneQuestion,
    Help1Model,
    Help2MapsFiles,
    Help3StockCar,
    Help4Backup,
    Help5Swap,
    Help6DamageModel,
    Help7Sounds,
    Help8TablesFile,
    Help9PackageModel,
    Help10ModelVariants,
    Help11PackageDamageModel,
    Help12PackageMapsFiles,
    Help13ColourFiles,
    Help14PackageSounds,
    Help15PackageTablesFile,
    Help16Readme,
    Help17SetupPicture,
    Help18CarName,
    Help19ModderName,
    Help20MailAddress,
    Help21CarList,
    Help22MultiSelection,
    Help23Language,
    Help24SevenZipFolder,
    RejectedCarListKeptMessage,     // after the car list file's error box text; the kept file follows
    CarListOrderNotSavedMessage,    // a sort whose write failed; the error follows
    CopyFailedMessage,              // after a swap that could not copy every file; their list follows
    InvalidCarNameMessage,          // a build whose car name cannot name the package file
    InvalidEntryNameMessage,        // "benennen" with a name that holds a folder part
    PackageFailedMessage,           // a build that made no package; the batch's last lines follow
    BuildRunningMessage,            // refuses a build while another one uses a folder; the folder follows
    LeftOverStaysMessage,           // refuses a build whose leftover of an earlier one stays; its path follows
    CommandNotStartedMessage,       // followed by the command line that could not start
    NoStockCarReplacedMessage,      // after a swap onto header rows only
    UnlistableMapsFilesMessage,     // refuses a swap before it copies; the file names follow
    BackupFailedMessage,            // stops a swap before it overwrites a file; the game file follows
    NotRecordableMessage,           // stops a swap before it copies; the file it cannot record in follows
    NotRecordedMessage,             // after a swap whose car went in but could not be recorded; the error follows
    NoSevenZipFolderMessage,        // refuses a build while no 7-Zip folder is in use
    SevenZipFolderMissingMessage,   // refuses a build; the 7-Zip folder follows
    NoSelfExtractorMessage,         // refuses a build; the 7-Zip folder follows
    PackageNameTakenMessage,        // refuses a build; the file in the 7-Zip folder follows
    UnstorableCharacterMessage,     // refuses a build; the field, the character and the text follow
    BreakingCharacterMessage,       // refuses a build; the field, the character and the text follow
    GameFolderName,                 // names the game folder in a refusal
    MultiSelectionButtonName,       // the swap page's arrow button as assistive technology names it
    CarsOwnNotBackedUpMessage,      // after a swap's report; the game files left out of its backup follow
    CarListNotSavedOnCloseMessage,  // a close whose car list write failed; the file and the reason follow
    WriteNotAllowedReason,          // why a file could not be written: read-only, or another user's
    DiskFullReason,                 // why a file could not be written: no room left
    FileInPlaceOfFolderReason,      // why a file could not be written: a file where a folder of its path belongs
    CarsOwnWithoutBackupMessage,    // after a swap's report; the game files of which no backup exists follow
    CarListNotSavedMessage,         // a start or language switch whose write-back failed; the file and the reason follow
    Count
};

constexpr int kSlotCount = static_cast<int>(TextSlot::Count);

// The slot's text in the language; "\r\n" inside a text is a line break (CR LF).
const std::string& slotText(Language language, TextSlot slot);

// The language code that selects the language: "de", "en", "cs", "fr".
const char* languageCode(Language language);

}  // namespace texts
