/*
 * Holds every translatable wizard text as a table with one row per TextSlot and one column per
 * Language. Two compile-time checks make row i hold slot i, so slotText finds a text by indexing
 * with both enums, with no search. readmeSectionName maps a language to a fixed section name in
 * the same language order. Both lookups return pointers into static storage that stay valid for
 * the whole run.
 */
#include "installer/texts/installer_texts.h"

#include <array>
#include <string_view>

namespace installer::texts {
namespace {

using stockcars::kLanguageCount;

// One text slot with its wording in every language; slot exists only so the checks below can
// confirm the row order.
struct Row {
    TextSlot slot;
    // Nothing checks the column order. Swapping two columns compiles and shows each language the
    // other's text.
    std::array<std::string_view, kLanguageCount> text;  // in the order of Language
};

// Rows must follow TextSlot's order exactly. For example, PrevPageCaption, NextPageCaption,
// EndCaption and ExitQuestion sit at rows 0 to 3, so ExitQuestion must equal 3. Adding a slot
// means adding its row at the position of its enum value, or the checks below stop the build. Some
// messages carry a hard line break, so their label shows two lines.
constexpr Row kRows[] = {
    {TextSlot::PrevPageCaption,
     {"zurück",
      "back",
      "zpet",
      "Précédent"}},
    {TextSlot::NextPageCaption,
     {"weiter",
      "next",
      "dále",
      "Suivant"}},
    {TextSlot::EndCaption,
     {"Ende",
      "exit",
      "konec",
      "Annuler"}},
    {TextSlot::ExitQuestion,
     {"Die Installation wurde noch nicht durchgeführt! Möchten Sie trotzdem beenden?",
      "The installation is incomplete! Do you wish to close this application?",
      "Instalace jeste nebyla provedená! Chcete presto zakoncit?",
      "L´installation n´est pas terminée. Voulez-vous vraiment fermer cette application ?"}},
    {TextSlot::FinishCaption,
     {"Fertigstellen",
      "finish",
      "dokoncit",
      "Terminer"}},
    {TextSlot::IntroLine1,
     {"Dieses Installationsprogramm wird nun folgendes Auto",
      "This setup will install the following car",
      "Tento program ted nainstaluje tento model",
      "Le programme va installer cette voiture"}},
    {TextSlot::IntroLine2,
     {"auf Ihrer Festplatte installieren:",
      "on your hard disk:",
      "na vas harddisk:",
      "sur votre disque dur :"}},
    {TextSlot::ModdedByLabel,
     {"gemoddet von:",
      "modded by:",
      "modelovano od:",
      "Crée par :"}},
    {TextSlot::MailLabel,
     {"E-Mail:",
      "E-Mail:",
      "e-mail:",
      "E-Mail :"}},
    {TextSlot::FolderPrompt,
     {"Bitte geben Sie den Pfad des Mafia-Installations-Verzeichnisses an:",
      "Please tell the program the path of your Mafia-directory:",
      "Prosím udejte cestu adresáre Mafie:",
      "Entrez le chemin de votre répertoire Mafia :"}},
    {TextSlot::BackslashHint,
     {"(Pfad bitte mit einem Backslash abschließen!)",
      "(End the path with a backslash!)",
      "(cestu prosím s backslashem \"\\\" zakoncit!)",
      "(Mettez un backslash à la fin du chemin)"}},
    {TextSlot::BrowseFolderCaption,
     {"durchsuchen",
      "browse",
      "vyhledat",
      "Parcourir..."}},
    {TextSlot::StockCarQuestion,
     {"Bitte wählen Sie das zu ersetzende Auto:",
      "Choose the car you want to replace:",
      "Prosím vyberte auto k nahrazení:",
      "Choisissez la voiture que vous voulez remplacer :"}},
    {TextSlot::ChoosePrompt,
     {"Auswahl",
      "Choose",
      "výber",
      "Choisissez dans la liste"}},
    {TextSlot::BackupQuestion,
     {"Möchten Sie ein Backup erstellen?",
      "Create Backup?",
      "Chcete udelat backup?",
      "Creer une sauvegarde ?"}},
    {TextSlot::YesCaption,
     {"ja",
      "yes",
      "ano",
      "Oui"}},
    {TextSlot::NoCaption,
     {"nein",
      "no",
      "ne",
      "Non"}},
    {TextSlot::ColoursLabel,
     {"Es stehen verschiedene Farben zur Auswahl:",
      "There are a few colors you can choose:",
      "Vyberte prosím barvu auta:",
      "Vous pouvez choisir entre différentes couleurs :"}},
    {TextSlot::MissingInfoMessage,
     {"Es sind noch nicht alle Informationen vollständig!",
      "Some information are missing!",
      "Jeste nejsou vsechny informace doplnené!",
      "Il manque certaines informations !"}},
    {TextSlot::CreateFolderQuestion,
     {"Der angegebene Ordner existiert nicht! Soll er erstellt werden?",
      "This directory does not exist! Do you wish to create?",
      "Udaný adresár neexistuje! Udelat?",
      "Ce répertoire n´existe pas ! Voulez-vous le creer ?"}},
    {TextSlot::DoneLine1,
     {"Die Installation wurde erfolgreich durchgeführt.",
      "Setup has successfully finished.",
      "Instalace byla uspesne provedená.",
      "L´installation est terminée."}},
    {TextSlot::DoneLine2,
     {"Sie können das neue Fahrzeug nun verwenden.",
      "Now you can use the new car.",
      "Nyní muzete pouzivat to nové vozidlo.",
      "Vous pouvez utiliser cette nouvelle voiture."}},
    {TextSlot::CreditsLine,
     {"Dieses Programm ist in Zusammenarbeit mit Tamsel entstanden.",
      "Note: \"Tamsel\" helped me with the develpment of this program.",
      "Tento program byl vytvoren v spolupráci s Tamsel.",
      "Note: \"Tamsel\" m´a aidé à developper ce programme."}},
    {TextSlot::SetupIniError,
     {"Die Datei setup.ini konnte nicht initialisiert werden!",
      "The file setup.ini could not be opened.",
      "Soubor setup.ini nemohl být initializován!",
      "Le fichier setup.ini ne peut pas être ouvert."}},
    {TextSlot::SoundsQuestion,
     {"Es stehen Sounds zur Verfügung. Möchten Sie diese einbinden?",
      "This package contains sound-files. Do you wish to integrate them?",
      "Zvukove soubory jsou k dispozici. Chcete je nainstalovat?",
      "Cette archive contient des fichiers sons. Voulez-vous les intégrer ?"}},
    {TextSlot::VehiclesQuestion,
     {"Möchten Sie die enthaltene vehicles.bin einbinden?",
      "There is a new vehicles.bin. Do you want to integrate this file?",
      "Chcete instalovat vehicles.bin?",
      "C´est un nouveau fichier vehicle.bin. Voulez-vous intégrer ce fichier ?"}},
    {TextSlot::IntegrateSoundsCaption,
     {"Sounds einbinden",
      "integrate sounds",
      "Nainstalovat zvukove soubory",
      "Intégrer les sons"}},
    {TextSlot::BackupSoundsCaption,
     {"vorhandene Sounds sichern",
      "backup real sounds",
      "zajistit originalni zvuky.",
      "Sauvegarder les sons originaux"}},
    {TextSlot::IntegrateVehiclesCaption,
     {"vehicles.bin einbinden",
      "integrate new vehicles.bin",
      "instalovat vehicles.bin",
      "Intégrer le nouveau vehicles.bin"}},
    {TextSlot::BackupVehiclesCaption,
     {"vorhandene vehicles.bin sichern als vehicles.bak",
      "save the real vehicles.bin as vehicles.bak",
      "zajistit originalni vehicles.bin jako vehicles.bak",
      "Sauvegarder l´original vehicles.bin en vehicles.bak"}},
    {TextSlot::OptionNote,
     {"",
      "",
      "",
      ""}},
    {TextSlot::MultiChoiceLabel,
     {"Auto ersetzen (Mehrfachauswahl möglich)",
      "replace car (multiple choice possible)",
      "nahradit auto (mnohonasobni vyber mozny)",
      "Voiture(s) remplacée(s) (choix multiple)"}},
    {TextSlot::CancelChoiceCaption,
     {"abbrechen und zurück",
      "cancel and back",
      "zrusit a zpet",
      "Annuler"}},
    {TextSlot::ApplyChoiceCaption,
     {"übernehmen",
      "apply",
      "prevzit",
      "Ok"}},
    {TextSlot::NotInstalledMessage,
     {"Folgende Dateien des Pakets wurden nicht installiert:",
      "These files of the package were not installed:",
      "Tyto soubory balíčku nebyly nainstalovány:",
      "Ces fichiers de l´archive n´ont pas été installés :"}},
    {TextSlot::BackupFailedMessage,
     {"Diese Datei konnte nicht gesichert werden. Die Installation wurde abgebrochen, bevor sie überschrieben wurde:",
      "This file could not be backed up. The installation stopped before overwriting it:",
      "Tento soubor nebylo možné zálohovat. Instalace byla přerušena dříve, než byl přepsán:",
      "Ce fichier n´a pas pu être sauvegardé. L´installation s´est arrêtée avant de l´écraser :"}},
    {TextSlot::NotRecordableMessage,
     {"Die Autoliste kann das Auto nicht aufnehmen, da diese Datei nicht geschrieben werden kann. Die Installation "
      "wurde abgebrochen, bevor eine Datei des Spiels überschrieben wurde:",
      "The car list cannot record the car, as this file cannot be written. The installation stopped before "
      "overwriting any file of the game:",
      "Seznam aut nemůže auto zaznamenat, protože tento soubor nelze zapsat. Instalace byla přerušena dříve, než byl "
      "přepsán jakýkoli soubor hry:",
      "La liste des voitures ne peut pas enregistrer la voiture, car ce fichier ne peut pas être écrit. "
      "L´installation s´est arrêtée avant d´écraser un fichier du jeu :"}},
    {TextSlot::NotRecordedMessage,
     {"Das Auto wurde installiert, konnte aber nicht in die\nAutoliste eingetragen werden:",
      "The car was installed, but it could not be recorded\nin the car list:",
      "Auto bylo nainstalováno, ale nepodařilo se ho zapsat\ndo seznamu aut:",
      "La voiture a été installée, mais n´a pas pu être\ninscrite dans la liste des voitures :"}},
};

// Catches a missing or extra row, but not rows in the wrong order; that is the second check's job.
static_assert(std::size(kRows) == kSlotCount, "every slot has one row");

// Runs at compile time inside static_assert and compares each row's slot with its position.
constexpr bool rowsInSlotOrder()
{
    for (int i = 0; i < kSlotCount; ++i)
        if (static_cast<int>(kRows[i].slot) != i)
            return false;
    return true;
}
// Together with the size check, this lets slotText index by the enum value without looking at
// slot.
static_assert(rowsInSlotOrder(), "row i holds slot i");

// Listed in Language order, like the text columns, and written in ASCII only.
constexpr const char* kReadmeSectionNames[kLanguageCount] = {"deutsch", "english", "cesky", "francais"};

}  // namespace

// Nothing checks the bounds, so both arguments must be valid enum values. For ExitQuestion (3) and
// the second language, whose section name is "english", this returns kRows[3].text[1].
std::string_view slotText(Language language, TextSlot slot)
{
    return kRows[static_cast<int>(slot)].text[static_cast<int>(language)];
}

// Same indexing as slotText, with the same need for a valid language value.
const char* readmeSectionName(Language language)
{
    return kReadmeSectionNames[static_cast<int>(language)];
}

}  // namespace installer::texts
