#pragma once
// The installer's language text slots and their texts in the four languages (UTF-8).
#include "cardata/stock_car_lists.h"

#include <string_view>

namespace installer::texts {

using stockcars::Language;

enum class TextSlot {
    PrevPageCaption,
    NextPageCaption,
    EndCaption,
    ExitQuestion,
    FinishCaption,
    IntroLine1,
    IntroLine2,
    ModdedByLabel,
    MailLabel,
    FolderPrompt,
    BackslashHint,
    BrowseFolderCaption,
    StockCarQuestion,
    ChoosePrompt,
    BackupQuestion,
    YesCaption,
    NoCaption,
    ColoursLabel,
    MissingInfoMessage,
    CreateFolderQuestion,
    DoneLine1,
    DoneLine2,
    CreditsLine,
    SetupIniError,
    SoundsQuestion,
    VehiclesQuestion,
    IntegrateSoundsCaption,
    BackupSoundsCaption,
    IntegrateVehiclesCaption,
    BackupVehiclesCaption,
    OptionNote,
    MultiChoiceLabel,
    CancelChoiceCaption,
    ApplyChoiceCaption,
    NotInstalledMessage,
    BackupFailedMessage,
    NotRecordableMessage,
    NotRecordedMessage,
    // The names that assistive technology reads for the pages and for the controls without a caption.
    LanguagePageName,
    IntroPageName,
    ChoicePageName,
    MultiChoiceName,  // the page and the arrow button that leads to it
    OptionsPageName,
    DonePageName,
    ErrorPageName,
    CarListName,  // the page and its list
    ModelVariantsName,
    StockCarName,
    StockCarsName,
    ColoursName,
    PackageLacksModelMessage,  // refuses an install before it changes anything; the missing model file follows
    Count
};

constexpr int kSlotCount = static_cast<int>(TextSlot::Count);

std::string_view slotText(Language language, TextSlot slot);

// The readme section that the language selects: "deutsch", "english", "cesky", "francais".
const char* readmeSectionName(Language language);

}  // namespace installer::texts
