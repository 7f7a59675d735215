/*
 * Holds every user-visible text of the workbench in a constant table with one row per TextSlot and
 * one string per language, and hands them out by slot and language. A row can name an earlier
 * prefix slot; its own text is then appended to that slot's full text. joinedTexts builds all full
 * texts once, on first use, by walking the rows in order. Two compile-time checks keep each row at
 * the index of its slot and each prefix before the row using it, and every lookup relies on that.
 * languageCode gives each language's two-letter code, indexed the same way.
 */
#include "workbench/texts/workbench_texts.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace texts {
namespace {

using languages::kLanguageCount;

// A slot's enum value doubles as its row index in kRows and in the joined texts; the
// static_asserts below hold this in place.
constexpr int slotIndex(TextSlot slot) { return static_cast<int>(slot); }
// A language's enum value indexes each row's text array and kLanguageCodes.
constexpr int languageIndex(Language language) { return static_cast<int>(language); }

// One slot's texts in the order of Language. A row with a prefix slot holds only what follows
// that earlier slot's text, so help texts that repeat another are written once.
struct Row {
    // The slot is stored in the row so that rowsFollowSlotOrder can check it against the row's
    // position.
    TextSlot slot;
    // Indexed by languageIndex, in the same order as kLanguageCodes: German, English, Czech,
    // French. Adjacent string literals in a row join into one text, and "\r\n" pairs within a text
    // are its line breaks.
    std::array<std::string_view, kLanguageCount> text;
    // With a prefix set, each language's text is that slot's full text followed by this row's
    // text. A row written with {} holds four empty views, so it takes over its prefix's texts
    // unchanged.
    std::optional<TextSlot> prefixSlot = std::nullopt;
};

// Rows must appear in TextSlot order, one per slot. A new slot needs its row at the matching
// position, or the static_asserts below fail to compile. Help11PackageDamageModel holds no text
// and Help6DamageModel as its prefix, so it shows that text as it is. Help12PackageMapsFiles
// starts each text with a space, so it reads on from the end of Help2MapsFiles.
constexpr Row kRows[] = {
    // Swap page
    {TextSlot::IntroText,
     {"Dieses Programm bindet neue Fahrzeuge ins Spiel ein.",
      "With this program you can easily integrate new car-mods.",
      "Tento program vloží nová auta do hry.",
      "Ce programme intègre de nouvelles voitures dans le jeu."}},
    {TextSlot::Step1Title,
     {"1. 4ds-Datei auswählen", "1. choose the 4ds-file", "1. Vybrat soubor 4ds",
      "1. Choisir le fichier 4ds"}},
    {TextSlot::BrowseCaption, {"...", "...", "...", "..."}},
    {TextSlot::Step2Title,
     {"2. Dateien für den maps-Ordner", "2. files for the maps-folder",
      "2. Soubory pro složku maps", "2. Fichiers pour le dossier maps"}},
    {TextSlot::AddFileCaption,
     {"Datei hinzufügen", "add file", "Přidat soubor", "Ajouter un fichier"}},
    {TextSlot::ShowPathCaption,
     {"Pfad ansehen", "watch path", "Zobrazit cestu", "Voir le chemin"}},
    {TextSlot::ChangePathCaption,
     {"Pfad ändern", "change path", "Změnit cestu", "Changer le chemin"}},
    {TextSlot::DeleteEntryCaption,
     {"Eintrag löschen", "delete selection", "Smazat položku", "Supprimer l'entrée"}},
    {TextSlot::Step3Title,
     {"3. Welches Auto ersetzen?", "3. the car you want to change", "3. Které auto nahradit?",
      "3. Quelle voiture remplacer ?"}},
    {TextSlot::StockCarPrompt, {"Auswahl", "choose", "Výběr", "Choisir"}},
    {TextSlot::Step4Title,
     {"4. Backup erstellen", "4. create backup", "4. Vytvořit zálohu",
      "4. Créer une sauvegarde"}},
    {TextSlot::BackupModelsCaption,
     {"Backup des zu ersetzenden Autos erstellen",
      "create a backup of the car you want to change", "Zálohovat nahrazované auto",
      "Sauvegarder la voiture remplacée"}},
    {TextSlot::Step5Title,
     {"5. Alles erledigt? Dann los!", "5. Are you ready?", "5. Vše hotovo? Tak do toho!",
      "5. Tout est prêt ? Allons-y !"}},
    {TextSlot::SwapCaption,
     {"Auto einbinden !", "change car !", "Vložit auto!", "Intégrer la voiture !"}},
    {TextSlot::RestartCaption,
     {"neu anfangen", "begin from new", "Začít znovu", "Recommencer"}},
    {TextSlot::CloseCaption, {"Programm beenden", "close", "Ukončit program", "Quitter"}},

    // Right column and extended settings
    {TextSlot::HelpBoxTitle, {"Hilfe", "help", "Nápověda", "Aide"}},
    {TextSlot::WarningTitle, {"Achtung !", "Attention !", "Pozor!", "Attention !"}},
    {TextSlot::DataXtractorWarning,
     {"Der DataXtractor wurde noch nicht \r\nausgeführt! Mafia wird keine \r\n"
      "eingebundenen Autos anzeigen!",
      "The DataXtractor wasn´t started before.\r\nMafia won´t show new cars!",
      "DataXtractor ještě nebyl\r\nspuštěn! Mafia nezobrazí\r\nvložená auta!",
      "Le DataXtractor n'a pas encore\r\nété lancé ! Mafia n'affichera\r\n"
      "pas les voitures intégrées !"}},
    {TextSlot::ExtendedSettingsTitle,
     {"Erweiterte Einstellungen", "Advanced Settings", "Rozšířená nastavení",
      "Paramètres avancés"}},
    {TextSlot::ExtendedIntroLine1,
     {"Auf dieser Seite können noch weitere", "On this side of this program you can do",
      "Na této stránce můžeš provést", "Sur cette page, vous pouvez effectuer"}},
    {TextSlot::ExtendedIntroLine2,
     {"Einstellungen vorgenommen werden.", "other settings.", "další nastavení.",
      "d'autres réglages."}},
    {TextSlot::ExtendedIntroLine3,
     {"Falls die zugehörigen Dateien vorhanden sind,", "If there are the files which are needed",
      "Pokud máš k dispozici potřebné soubory,", "Si vous disposez des fichiers nécessaires,"}},
    {TextSlot::ExtendedIntroLine4,
     {"dann können diese hier benutzt werden.", "then you can use them here.",
      "můžeš je použít zde.", "vous pouvez les utiliser ici."}},
    {TextSlot::ToExtendedCaption,
     {">> zu den erweiterten Einstellungen", ">> go to the advanced settings",
      ">> k rozšířeným nastavením", ">> vers les paramètres avancés"}},
    {TextSlot::ToStandardCaption,
     {"<< zu den Standard Einstellungen", "<< go back to the standard settings",
      "<< zpět ke standardním nastavením", "<< retour aux paramètres standard"}},
    {TextSlot::DamageModelTitle,
     {"Schadensmodell", "exploded car model", "Model po výbuchu", "Modèle d'explosion"}},
    {TextSlot::SoundFilesTitle,
     {"Sound-Dateien", "sound files", "Zvukové soubory", "Fichiers son"}},
    {TextSlot::TablesFileTitle,
     {"Tables-Datei", "tables file", "Soubor tables", "Fichier tables"}},
    {TextSlot::BackupTablesCaption,
     {"vehicles.bin sichern als vehicles.bak", "save vehicles.bin as vehicles.bak",
      "Zálohovat vehicles.bin jako vehicles.bak", "Sauvegarder vehicles.bin en vehicles.bak"}},
    {TextSlot::EngineStartLabel,
     {"Motor starten", "start engine", "Start motoru", "Démarrage"}},
    {TextSlot::EngineStopLabel,
     {"Motor ausstellen", "turn off engine", "Vypnutí motoru", "Arrêt"}},
    {TextSlot::EngineBaseToneLabel,
     {"Motor Grundton", "engine on", "Volnoběh", "Ralenti"}},
    {TextSlot::AccelerationLabel,
     {"Beschleunigung", "acceleration", "Zrychlení", "Accélération"}},
    {TextSlot::HornLabel, {"Hupe", "horn", "Klakson", "Klaxon"}},
    {TextSlot::ClearCaption, {"del", "del", "del", "del"}},

    // Builder pages
    {TextSlot::BuilderPage1Heading,
     {"Setup-Datei erstellen - Auto(s)", "Create a setup file - cars",
      "Vytvořit instalační soubor - auta", "Créer un installateur - voiture(s)"}},
    {TextSlot::BuilderPage2Heading,
     {"Setup-Datei erstellen - Textur-Dateien", "Create a setup file - maps files",
      "Vytvořit instalační soubor - soubory textur",
      "Créer un installateur - fichiers de textures"}},
    {TextSlot::BuilderPage3Heading,
     {"Setup-Datei erstellen - Sounds und vehicles.bin",
      "Create a setup file - sounds and vehicles.bin",
      "Vytvořit instalační soubor - zvuky a vehicles.bin",
      "Créer un installateur - sons et vehicles.bin"}},
    {TextSlot::BuilderPage4Heading,
     {"Setup-Datei erstellen - Readme-Datei", "Create a setup file - readme file",
      "Vytvořit instalační soubor - soubor readme", "Créer un installateur - fichier readme"}},
    {TextSlot::BuilderPage5Heading,
     {"Setup-Datei erstellen - Setup-Bild, Informationen",
      "Create a setup file - setup picture, information",
      "Instalační soubor - obrázek instalace, informace",
      "Créer un installateur - image, informations"}},
    {TextSlot::PackageModelTitle,
     {"4ds-Datei auswählen", "choose the 4ds file", "Vybrat soubor 4ds",
      "Choisir le fichier 4ds"}},
    {TextSlot::PackageDamageModelTitle,
     {"Gibt es ein Explosionsmodell ?", "Is there an exploded car model you have made?",
      "Je k dispozici model po výbuchu?", "Y a-t-il un modèle d'explosion ?"}},
    {TextSlot::ModelVariantsTitle,
     {"mehrere Autos", "several cars", "Více aut", "Plusieurs voitures"}},
    {TextSlot::NameEntryCaption, {"benennen", "name", "Pojmenovat", "Nommer"}},
    {TextSlot::PackageMapsFilesTitle,
     {"Textur-Dateien", "maps files", "Soubory textur", "Fichiers de textures"}},
    {TextSlot::DeclareStandardCaption,
     {"als Standard Farbdatei deklarieren", "define color file as standard",
      "Nastavit jako standardní barvu", "Définir comme couleur standard"}},
    {TextSlot::ColourFilesTitle,
     {"Farbdateien zur Wahl", "car colours between you can choose", "Barvy na výběr",
      "Couleurs au choix"}},
    {TextSlot::PackageSoundsTitle,
     {"Sound-Dateien", "sound files", "Zvukové soubory", "Fichiers son"}},
    {TextSlot::PackageTablesFileTitle,
     {"tables-Datei", "tables file", "Soubor tables", "Fichier tables"}},
    {TextSlot::ReadmeGermanTitle, {"deutsch", "German", "německy", "allemand"}},
    {TextSlot::ReadmeEnglishTitle, {"englisch", "English", "anglicky", "anglais"}},
    {TextSlot::ReadmeCzechTitle, {"tschechisch", "Czech", "česky", "tchèque"}},
    {TextSlot::ReadmeFrenchTitle, {"französisch", "French", "francouzsky", "français"}},
    {TextSlot::SetupPictureTitle,
     {"Setup-Bild", "picture for setup", "Obrázek instalace", "Image d'installation"}},
    {TextSlot::PreviewLabel, {"Vorschau", "Preview", "Náhled", "Aperçu"}},
    {TextSlot::CarNameTitle,
     {"Name des Autos", "name of the car", "Název auta", "Nom de la voiture"}},
    {TextSlot::ModderNameTitle,
     {"dein Name (Modder-Name)", "your name", "Tvoje jméno (jméno moddera)",
      "Votre nom (nom du moddeur)"}},
    {TextSlot::MailAddressTitle,
     {"deine Mail-Adresse", "your e-mail address", "Tvoje e-mailová adresa",
      "Votre adresse e-mail"}},
    {TextSlot::BackCaption, {"<< zurück", "<< back", "<< zpět", "<< retour"}},
    {TextSlot::NextCaption, {">> weiter", ">> next", ">> další", ">> suivant"}},
    {TextSlot::BuildCaption, {">> erstellen", ">> create", ">> vytvořit", ">> créer"}},

    // Car list page and stock-car multi-selection page
    {TextSlot::CarListHeading, {"Autoliste", "Carlist", "Seznam aut", "Liste des voitures"}},
    {TextSlot::CarListTitle,
     {"Liste der eingebundenen Autos", "list of the replaced cars", "Seznam vložených aut",
      "Liste des voitures intégrées"}},
    {TextSlot::NewCarColumn, {"neues Auto", "new car", "nové auto", "nouvelle voiture"}},
    {TextSlot::ReplacedCarColumn,
     {"ersetztes Auto", "replaced car", "nahrazené auto", "voiture remplacée"}},
    {TextSlot::OptionsTitle, {"Optionen", "options", "Možnosti", "Options"}},
    {TextSlot::UninstallCaption,
     {"deinstallieren", "uninstall", "Odinstalovat", "Désinstaller"}},
    {TextSlot::DuplicateCaption, {"duplizieren", "duplicate", "Duplikovat", "Dupliquer"}},
    {TextSlot::RenameCaption, {"umbenennen", "rename", "Přejmenovat", "Renommer"}},
    {TextSlot::CountCaption, {"Info", "info", "Info", "Info"}},
    {TextSlot::MultiSelectTitle,
     {"Auto ersetzen (Mehrfachauswahl möglich)", "replace car (multiple choice possible)",
      "Nahradit auta (lze vybrat více)", "Remplacer (choix multiple possible)"}},
    {TextSlot::CancelBackCaption,
     {"abbrechen und zurück", "cancel and back", "Zrušit a zpět", "Annuler et revenir"}},
    {TextSlot::ApplyCaption, {"übernehmen", "apply", "Použít", "Appliquer"}},

    // Settings page
    {TextSlot::SettingsHeading, {"Einstellungen", "Settings", "Nastavení", "Paramètres"}},
    {TextSlot::SevenZipFolderTitle,
     {"Pfad zum 7-zip-Verzeichnis", "path to the 7-zip directory", "Cesta ke složce 7-zip",
      "Chemin du dossier 7-zip"}},
    {TextSlot::SaveSettingsTitle,
     {"Einstellungen speichern", "save your settings", "Uložit nastavení",
      "Enregistrer les paramètres"}},
    {TextSlot::SaveSettingsLine1,
     {"Die Einstellungen sollten gespeichert werden", "You should save your settings.",
      "Nastavení bys měl uložit.", "Vous devriez enregistrer vos paramètres."}},
    {TextSlot::SaveSettingsLine2,
     {"Falls nicht, werden die ursprünglichen Einstellungen",
      "Otherwise this application will load the", "Jinak se při příštím spuštění",
      "Sinon, les paramètres d'origine seront"}},
    {TextSlot::SaveSettingsLine3,
     {"beim nächsten Start wieder geladen", "original settings on the next start.",
      "znovu načte původní nastavení.", "rechargés au prochain démarrage."}},
    {TextSlot::SaveCaption, {"speichern", "save", "Uložit", "Enregistrer"}},

    // Info page
    {TextSlot::ProgramNameLabel,
     {"Programm-Name:", "program´s name:", "Název programu:", "Programme :"}},
    {TextSlot::ProgrammedByLabel,
     {"programmiert von:", "programmed by:", "Naprogramoval:", "Programmé par :"}},
    {TextSlot::IdeasLabel, {"Ideen:", "ideas:", "Nápady:", "Idées :"}},
    {TextSlot::HomepagesLabel, {"Homepages:", "homepages:", "Webové stránky:", "Sites web :"}},
    {TextSlot::ContactLabel, {"Kontakt:", "contact:", "Kontakt:", "Contact :"}},
    {TextSlot::TranslationsLabel,
     {"Übersetzungen:", "Translations:", "Překlady:", "Traductions :"}},
    {TextSlot::CzechTranslationLabel,
     {"tscheschisch (Ruvek)", "Czech (Ruvek)", "čeština (Ruvek)", "tchèque (Ruvek)"}},
    {TextSlot::FrenchTranslationLabel,
     {"französisch (Marvot)", "French (Marvot)", "francouzština (Marvot)",
      "français (Marvot)"}},
    {TextSlot::TestersLabel, {"Tester:", "tested by:", "Testovali:", "Testeurs :"}},

    // Page bar
    {TextSlot::SwapPageButton, {"Tolvane", "Tolvane", "Tolvane", "Tolvane"}},
    {TextSlot::BuilderPageButton,
     {"Setup-Datei\r\nerstellen", "Create A\r\nSetup file", "Setup-soubor\r\nvytvorit",
      "Créer un\r\ninstallateur"}},
    {TextSlot::CarListPageButton, {"Autoliste", "Carlist", "Seznam aut", "Encyclopédie"}},
    {TextSlot::SettingsPageButton, {"Einstellungen", "Settings", "Nastaveni", "Options"}},
    {TextSlot::InfoPageButton, {"Info", "Info", "Informace", "Info"}},

    // Message boxes and input boxes
    {TextSlot::FilePathPrefix,
     {"Pfad der Datei: ", "path of this file: ", "adresár souboru: ",
      "Chemin de ce fichier: "}},
    {TextSlot::NoEntrySelectedMessage,
     {"Kein Eintrag ausgewählt!", "You have not chosen an entry!", "žádný zápis nevybrán!",
      "Choissisez d´abord un fichier !"}},
    {TextSlot::ConfirmDeleteQuestion,
     {"Eintrag wirklich löschen?", "Do you really want to delete your selection?",
      "Zápis vymazat?", "Voulez-vous vraiment supprimer ce fichier ?"}},
    {TextSlot::IncompleteMessage,
     {"Es sind noch nicht alle Informationen vollständig!", "Some information are missing!",
      "Ješte nejsou všechny informace doplnené!", "Il manque certains paramètres !"}},
    {TextSlot::NoMapsFilesQuestion,
     {"Es sind keine Dateien für den maps-Ordner vorhanden! Trotzdem fortfahren?",
      "There are no files for the maps-folder! Do you wish to continue?",
      "Nejsou žádné soubory pro adresár maps k dispozici! Prece pokracovat?",
      "Il n´y a pas de fichiers dans le répertoire maps ! Voulez-vous tout de même "
      "continuer ?"}},
    {TextSlot::SwapDoneMessage,
     {"Das neue Auto wurde eingebunden und kann jetzt verwendet werden!",
      "The car has been changed. You are ready to use it now!",
      "Nové auto bylo zadáno do hry a je možno ho ted´používat!",
      "La voiture est maintenant intégrée au jeu !"}},
    {TextSlot::AddCarInputTitle,
     {"Auto hinzufügen", "add a car", "pridat auto", "Ajouter une voiture"}},
    {TextSlot::AddCarInputPrompt,
     {"Gib einen Namen für das Auto ein:\r\nersetzt: ", "Enter a name for the car.\r\nreplaces: ",
      "Dejte jmeno autu:\r\nnahrazeny: ", "Entrez un nom pour la voiture.\r\nreplaces: "}},
    {TextSlot::RestartQuestion,
     {"Wirklich neu anfangen? (Es werden alle zwischengespeicherten Werte gelöscht!)",
      "Do you really want to begin from new?",
      "Znovu zacít? (všechny nezajištené údaje budou vymazány!)",
      "Voulez-vous vraiment recommencer ?"}},
    {TextSlot::CarNameInputTitle,
     {"Auto-Name", "name for the car", "jmeno auta", "Nom de la voiture"}},
    {TextSlot::CarNameInputPrompt,
     {"Gib dem Auto einen Namen, z.B. Audi A4 Avant", "Enter a name, z.B. Audi A4 Avant",
      "Dejte auto jemeno (napr. Skoda Octavia)", "Entrez un nom, ex : Renault Scenic II"}},
    {TextSlot::ColourNameInputTitle,
     {"Farb-Name", "colour name", "Jmeno barvy", "Nom de la couleur"}},
    {TextSlot::ColourNameInputPrompt,
     {"Gib der Datei einen Farbnamen, z.B. \"green\"", "Enter a name, z.B. \"green\"",
      "Dejte souboru jmeno barvy (napr. \"green\"", "Entrez un nom, ex : Gris"}},
    {TextSlot::NoCarsMessage,
     {"Es befinden sich keine Autos in der Liste.", "There are no cars in your list.",
      "Zadne auta se nenalezaji v seznamu.", "Il n´y a pas de voiture dans la liste."}},
    {TextSlot::OneCarMessage,
     {"Es befindet sich ein Auto in der Liste.", "There is only one car in your list.",
      "Nejake auto je v seznamu.", "Il n´y a qu´une seule voiture dans la liste."}},
    {TextSlot::CarCountPrefix, {"Es befinden sich ", "There are ", "Je ", "Il y a "}},
    {TextSlot::CarCountSuffix,
     {" Autos in der Liste.", " cars in your list.", " aut v seznamu.",
      " voitures dans la liste."}},
    {TextSlot::NoCarSelectedMessage,
     {"Es sind keine Autos in der Liste bzw. es ist kein Eintrag ausgewählt!",
      "There are no cars in your list or you forgot to select an entry.",
      "Zadny auto neni zvoleno!",
      "Il n´y a pas de voiture dans votre liste ou vous avez oublié d´en sélectionner une."}},
    {TextSlot::PackageDoneQuestion,
     {"Die Datei wurde erstellt.\r\nSie befindet sich im Ordner /tolvane/setupfiles/.\r\n"
      "Soll der Ordner geöffnet werden?",
      "The file was created.\r\nIt´s in the folder /tolvane/setupfiles/.\r\n"
      "Do you wish to open this folder?",
      "Setup soubor byl vytvoren.\r\nSoubor se naleza v adresari /tolvane/setupfiles/.\r\n"
      "Ma se ted otevrit adresar?",
      "Le fichier à été créé.\r\nIl se trouve dans le dossier /tolvane/setupfiles/.\r\n"
      "Voulez-vous ouvrir ce dossier ?"}},

    // Context help
    {TextSlot::Help1Model,
     {"Das neue Auto-Modell befindet sich in einer 4ds-Datei. Du musst den durchsuchen-Button "
      "anklicken und die 4ds-Datei suchen und auswählen.\r\n"
      "Ein Klick auf Pfad ansehen zeigt dir den Pfad zur ausgewählten 4ds-Datei.",
      "A 4ds-file contains the new car. Click the browse-button to select this file.\r\n"
      "If you want to see the path of this file you can click on \"watch path\".",
      "Nový model auta je uložen v souboru 4ds. Klikni na tlačítko \"...\", vyhledej soubor "
      "4ds a vyber ho.\r\n"
      "Kliknutím na \"Zobrazit cestu\" se ti ukáže cesta k vybranému souboru 4ds.",
      "Le nouveau modèle de voiture se trouve dans un fichier 4ds. Cliquez sur le bouton "
      "\"...\" pour rechercher et sélectionner ce fichier 4ds.\r\n"
      "Un clic sur \"Voir le chemin\" affiche le chemin du fichier 4ds sélectionné."}},
    {TextSlot::Help2MapsFiles,
     {"Damit das neue Auto nicht nur weiß aussieht, braucht es Farben und Texturen. Solche "
      "Dateien liegen meistens im bmp-Format vor und sollten an dieser Stelle zur Liste "
      "hinzugefügt werden.",
      "In order to have the car coloured and textured you need files containing this. Such "
      "files are often saved as bmp-files. Select them and add them to the list.",
      "Aby nové auto nebylo jen bílé, potřebuje barvy a textury. Takové soubory bývají "
      "většinou ve formátu bmp. Přidej je tady do seznamu.",
      "Pour que la nouvelle voiture ne soit pas toute blanche, il lui faut des couleurs et "
      "des textures. Ces fichiers sont le plus souvent au format bmp et doivent être ajoutés "
      "ici à la liste."}},
    {TextSlot::Help3StockCar,
     {"Damit du das Auto auch im Spiel fahren kannst, musst du an diesem Punkt ein Auto "
      "auswählen. Du kannst es im Haupt-Menü von Mafia ganz normal auswählen.",
      "Dou you want to drive this car? Please select a car from the list which shall be the "
      "new car. You can choose it normally in the Mafia-menue.",
      "Abys mohl s novým autem ve hře jezdit, musíš tady vybrat, které auto ze hry nahradí. "
      "V hlavním menu Mafie ho pak vybereš jako obvykle.",
      "Pour pouvoir conduire la nouvelle voiture dans le jeu, choisissez ici la voiture "
      "qu'elle remplacera. Vous pourrez ensuite la choisir normalement dans le menu principal "
      "de Mafia."}},
    {TextSlot::Help4Backup,
     {"Hier kannst du auswählen, ob die vorhandenen Dateien in einen Sicherungsordner "
      "verschoben werden sollen. Falls du das nicht möchtest, wird das bis dahin verwendete "
      "Modell überschrieben.\r\n"
      "Wird kein vorhandenes Modell entdeckt, bleibt dieses Auswahlfeld inaktiv.",
      "Here you can choose whether the files, which were found, should be saved. If you dont "
      "want to save these files the program will overwrite these files.\r\n"
      "If there are no files found, this field will be inactive.",
      "Tady můžeš zvolit, zda se mají stávající soubory přesunout do záložní složky. Pokud to "
      "nechceš, dosavadní model se přepíše.\r\n"
      "Pokud se žádný stávající model nenajde, zůstane toto políčko neaktivní.",
      "Vous pouvez choisir ici si les fichiers existants doivent être déplacés dans un "
      "dossier de sauvegarde. Sinon, le modèle utilisé jusqu'ici sera écrasé.\r\n"
      "Si aucun modèle existant n'est trouvé, cette case reste inactive."}},
    {TextSlot::Help5Swap,
     {"Wenn du alle Angaben gemacht hast, dann kannst du das Auto jetzt einbinden. Falls "
      "einige Angaben fehlen, überprüfe bitte die 4ds-Datei in Schritt 1 und das ausgewählte "
      "Auto in Schritt 3.",
      "Have you done all the steps? OK, let`s integrate the new car. If some information are "
      "missing, please check the 4ds-file in the first step and the chosen car in the third "
      "step.",
      "Pokud jsi vyplnil všechny údaje, můžeš teď auto vložit do hry. Pokud některé údaje "
      "chybí, zkontroluj prosím soubor 4ds v kroku 1 a vybrané auto v kroku 3.",
      "Si vous avez tout renseigné, vous pouvez maintenant intégrer la voiture. S'il manque "
      "des informations, vérifiez le fichier 4ds de l'étape 1 et la voiture choisie à "
      "l'étape 3."}},
    {TextSlot::Help6DamageModel,
     {"Einige Auto-Modelle haben ein Explosionsmodell, also ein Modell, wenn das Auto "
      "explodiert. Hier kannst du es zusätzlich einbinden. Falls nicht wird das Modell des "
      "normalen Mafia-Autos verwendet.",
      "Some cars have an other car model. It shows the car when it is exploded. Here you can "
      "choose this file containing this model. If you don`t choose such a file, Mafia will "
      "take the model from the game.",
      "Některé modely aut mají i model po výbuchu, tedy model, který se ukáže, když auto "
      "vybuchne. Tady ho můžeš přidat. Pokud ne, použije se model původního auta z Mafie.",
      "Certains modèles de voitures ont un modèle d'explosion, c'est-à-dire le modèle "
      "affiché quand la voiture explose. Vous pouvez l'ajouter ici. Sinon, le modèle de la "
      "voiture d'origine de Mafia sera utilisé."}},
    {TextSlot::Help7Sounds,
     {"Bei einigen Paketen werden Sounds mit geliefert. Mit diesen Sounds klingen die Autos "
      "wie echte Fahrzeuge diesen Typs.",
      "In some packages you can find sounds. Name this sounds to hear the real sounds of "
      "this car.",
      "Některé balíčky obsahují i zvuky. S nimi zní auta jako skutečná vozidla daného typu.",
      "Certains packs sont livrés avec des sons. Grâce à eux, les voitures sonnent comme de "
      "vrais véhicules de ce type."}},
    {TextSlot::Help8TablesFile,
     {"Die tables-Datei beinhaltet ein verändertes Fahrverhalten des Fahrzeugs. Um dieses "
      "veränderte Feeling im Spiel zu haben, brauchst du die mit gelieferte tables-Datei nur "
      "hier anzugeben. Aber beachte,"
      " dass diese Datei nur mit dem im Paket angegeben Auto funktioniert.",
      "The tables-file includes some information about the car handling. Select this file to "
      "get the new handling in the game. BUT:"
      " This file only works with the car named in the downloaded package!",
      "Soubor tables obsahuje upravené jízdní vlastnosti vozidla. Chceš-li je mít ve hře, "
      "stačí sem zadat dodaný soubor tables. Ale pozor: tento soubor funguje jen s autem "
      "uvedeným v balíčku.",
      "Le fichier tables contient une conduite modifiée du véhicule. Pour retrouver ces "
      "nouvelles sensations dans le jeu, indiquez simplement ici le fichier tables fourni. "
      "Attention toutefois : ce fichier ne fonctionne qu'avec la voiture indiquée dans le "
      "pack."}},
    {TextSlot::Help9PackageModel,
     {"Du musst eine 4ds-Datei wählen, welche das gewünschte Auto enthält.",
      "You must choose the 4ds-file which contains the car you want to put in the "
      "setup-file.",
      "Musíš vybrat soubor 4ds, který obsahuje požadované auto.",
      "Vous devez choisir le fichier 4ds qui contient la voiture souhaitée."}},
    {TextSlot::Help10ModelVariants,
     {"Hast du mehrere Typen, z.B. Audi A4 Limousine und Audi A4 Avant, dann füge diese zur "
      "Liste hinzu. Aber nur, wenn sie die selben Textur-Dateien verwenden! Gib den Einträgen "
      "einen Namen.",
      "If there are more than one car type, z.B. Audi A4 Limousine und Audi A4 Avant, then "
      "add it to the list. BUT ONLY if they use the same maps-files! Name the entries.",
      "Máš-li více typů, např. Škoda Octavia a Škoda Octavia Combi, přidej je do seznamu. "
      "Ale jen tehdy, když používají stejné soubory textur! Položky pojmenuj.",
      "Si vous avez plusieurs versions, par ex. Peugeot 406 berline et Peugeot 406 break, "
      "ajoutez-les à la liste. Mais seulement si elles utilisent les mêmes fichiers de "
      "textures ! Donnez un nom à chaque entrée."}},
    {TextSlot::Help11PackageDamageModel, {}, TextSlot::Help6DamageModel},
    {TextSlot::Help12PackageMapsFiles,
     {" Die Datei mit der Lackfarbe muss als Standard markiert werden.",
      " The file with the car colour must be selected as Standard.",
      " Soubor s barvou laku musíš označit jako standardní.",
      " Le fichier contenant la couleur de la carrosserie doit être défini comme standard."},
     TextSlot::Help2MapsFiles},
    {TextSlot::Help13ColourFiles,
     {"Möchtest du, dass dein Auto mehrere wählbare Farben bietet? Dann füge die jeweiligen "
      "Dateien zur Liste hinzu und benenne sie entsprechend.",
      "Do you want the user to choose between some colours? Then add the files to the list "
      "and give them a name.",
      "Chceš, aby tvoje auto nabízelo více barev na výběr? Pak přidej příslušné soubory do "
      "seznamu a vhodně je pojmenuj.",
      "Vous voulez que votre voiture propose plusieurs couleurs au choix ? Ajoutez alors les "
      "fichiers correspondants à la liste et nommez-les en conséquence."}},
    {TextSlot::Help14PackageSounds,
     {"Stehen dir die entsprechenden Sounds zur Verfügung, dann füge die jeweilige Datei in "
      "dein Setup-Paket ein.",
      "If there are some sounds you want to put in the package then choose them.",
      "Máš-li k dispozici příslušné zvuky, přidej jednotlivé soubory do svého instalačního "
      "balíčku.",
      "Si vous disposez des sons correspondants, ajoutez les fichiers à votre installateur."}},
    {TextSlot::Help15PackageTablesFile,
     {"Solltest du die Fahreigenschaften für ein oder mehrere Autos verändert haben, dann "
      "kannst du sie hier zur Setup-Datei hinzufügen. Du solltest aber in der Readme "
      "erwähnen, welche Automdelle diese neuen Eigenschaften haben.",
      "Did you change some car handlings? Selecht the files in order to have it in the "
      "setup-file. But you should write down the names of the changed cars´ handling in the "
      "readme-file.",
      "Pokud jsi upravil jízdní vlastnosti jednoho nebo více aut, můžeš je tady přidat do "
      "instalačního souboru. V readme bys ale měl uvést, které modely aut mají tyto nové "
      "vlastnosti.",
      "Si vous avez modifié la conduite d'une ou plusieurs voitures, vous pouvez l'ajouter "
      "ici à l'installateur. Indiquez toutefois dans le readme quels modèles ont cette "
      "nouvelle conduite."}},
    {TextSlot::Help16Readme,
     {"Jeder Mensch braucht was zu lesen. :) Schreib einfach ein paar Informationen zum Auto "
      "in der jeweiligen Sprache und übersetze, wenn möglich, auch in die anderen Sprachen. "
      "Falls du mit einer Sprache nichts anfangen kannst, dann kopiere einfach den englischen "
      "Text in das Kästchen der \"Fremdsprache\".",
      "Everybody needs something to read. :) Write down some information about the car in "
      "several languages and translate if possible into the other languages. "
      "If you don´t know anything about an other language then copy your text to the other "
      "languages´ boxes.",
      "Každý potřebuje něco ke čtení. :) Napiš pár informací o autu v příslušném jazyce, "
      "a pokud to jde, přelož je i do ostatních jazyků. "
      "Pokud některý jazyk neovládáš, zkopíruj do jeho políčka prostě anglický text.",
      "Tout le monde a besoin de lecture. :) Écrivez quelques informations sur la voiture "
      "dans votre langue et, si possible, traduisez-les dans les autres langues. "
      "Si vous ne connaissez pas une langue, copiez simplement le texte anglais dans la case "
      "de cette langue."}},
    {TextSlot::Help17SetupPicture,
     {"Du könntest den Usern einen Vorgeschmack geben, indem du ein Bild von deinem Auto "
      "beilegst. Möchtest du eins verwenden, dann sollte es eine Größe von 164*314 Pixeln "
      "haben.",
      "Give the user a little taste of the car by adding a picture to the setup. If you would "
      "like to use a picture (bmp) choose one with the size of 164*314 px.",
      "Uživatelům můžeš dát ochutnávku tím, že přiložíš obrázek svého auta. Pokud nějaký "
      "chceš použít, měl by mít velikost 164*314 pixelů.",
      "Donnez un avant-goût aux utilisateurs en joignant une image de votre voiture. Si vous "
      "en utilisez une, elle doit mesurer 164*314 pixels."}},
    {TextSlot::Help18CarName,
     {"Gib deinem Auto einen vernünftigen Namen, unter dem sich jeder auch was vorstellen "
      "kann.",
      "Enter a name for the car which everyone knows.",
      "Dej svému autu rozumný název, pod kterým si každý něco představí.",
      "Donnez à votre voiture un nom clair, qui parle à tout le monde."}},
    {TextSlot::Help19ModderName,
     {"Bitte trage deinen Namen hier ein. Möchtest du namenlos bleiben, dann lasse diese "
      "Zeile einfach frei.",
      "Enter your name here. If you don´t want to say yor name leave it out.",
      "Sem prosím napiš své jméno. Pokud chceš zůstat v anonymitě, nech tento řádek prázdný.",
      "Indiquez ici votre nom. Si vous souhaitez rester anonyme, laissez simplement cette "
      "ligne vide."}},
    {TextSlot::Help20MailAddress,
     {"Lob und Kritik werden an diese E-mail-Adresse geschickt.",
      "Praise and criticism will be sent away to this address.",
      "Na tuto e-mailovou adresu přijde chvála i kritika.",
      "Les compliments et les critiques seront envoyés à cette adresse e-mail."}},
    {TextSlot::Help21CarList,
     {"Alle eingebundenen Autos landen in dieser Liste. So kann man immer erkennen, welches "
      "Auto zur Zeit eingebunden ist.\r\n\r\n"
      "Soll eins wieder entfernt werden, so klicke es in der Liste an und klicke auf den "
      "\"deinstallieren\"-Button oder führe einen Doppelklick auf den Eintrag aus.\r\n\r\n"
      "Du kannst auch den Namen des Autos ändern, wenn du es in der Liste auswählst und auf "
      "\"umbenennen\" klickst."
      "\r\n\r\n"
      "Möchtest du das ausgewählte Auto mehrmals einbinden ohne alle 5 Schritte erneut "
      "auszuführen, dann klicke auf \"duplizieren\" und wähle die weiteren Autos in der "
      "erscheinenden Liste aus.",
      "All replaced cars will be shown in this list. So you can always recognize which car "
      "is replaced.\r\n\r\n"
      "In order to uninstall one of your cars click on it and click on the \"uninstall\"-"
      "button or make a double click on the entry.\r\n\r\n"
      "Rename the selected car by selecting the entry and clicking on \"rename\"."
      "\r\n\r\n"
      "Do you want to replace some more cars without taking the 5-step-procedure click on "
      "the \"duplicate\"-button after selecting an entry.",
      "Všechna vložená auta se objeví v tomto seznamu. Vždy tak poznáš, které auto je právě "
      "vložené.\r\n\r\n"
      "Chceš-li některé odebrat, klikni na něj v seznamu a pak na tlačítko \"Odinstalovat\", "
      "nebo na položku dvakrát klikni.\r\n\r\n"
      "Název auta můžeš také změnit: vyber ho v seznamu a klikni na \"Přejmenovat\"."
      "\r\n\r\n"
      "Chceš-li vybrané auto vložit vícekrát bez opakování všech 5 kroků, klikni na "
      "\"Duplikovat\" a v zobrazeném seznamu vyber další auta.",
      "Toutes les voitures intégrées apparaissent dans cette liste. Vous voyez ainsi toujours "
      "quelle voiture est actuellement intégrée.\r\n\r\n"
      "Pour en retirer une, cliquez dessus dans la liste puis sur le bouton "
      "\"Désinstaller\", ou double-cliquez sur l'entrée.\r\n\r\n"
      "Vous pouvez aussi changer le nom de la voiture : sélectionnez-la dans la liste et "
      "cliquez sur \"Renommer\"."
      "\r\n\r\n"
      "Pour intégrer la voiture sélectionnée plusieurs fois sans refaire les 5 étapes, "
      "cliquez sur \"Dupliquer\" et choisissez les autres voitures dans la liste qui "
      "s'affiche."}},
    {TextSlot::Help22MultiSelection,
     {"Wähle in dieser Liste die Autos aus, die du einbinden bzw. ersetzen möchtest.",
      "Choose the cars you want to replace with one operation.",
      "V tomto seznamu vyber auta, která chceš vložit, resp. nahradit.",
      "Choisissez dans cette liste les voitures que vous voulez intégrer ou remplacer."}},
    {TextSlot::Help23Language,
     {"Wähle die Sprache, die das Programm verwenden soll. Wenn die gewählte Sprache beim "
      "nächsten Programmstart bleiben soll, dann speichere deine Einstellungen.",
      "Select the language of the program. In order to have the chosen language on the next "
      "start of this application save your settings.",
      "Vyber jazyk, který má program používat. Má-li zvolený jazyk zůstat i při příštím "
      "spuštění, ulož své nastavení.",
      "Choisissez la langue du programme. Pour la conserver au prochain démarrage, "
      "enregistrez vos paramètres."}},
    {TextSlot::Help24SevenZipFolder,
     {"Um eine Setup-Datei zu erstellen, muss 7zip installiert sein. Es packt die Dateien "
      "auf eine Minimalgröße und erzeugt anschleißend eine ausführbare Datei.",
      "If you want to create a setup-file you must have installed 7-zip. It packs the files "
      "on a minimum size and produces afterwards an executable file.",
      "K vytvoření instalačního souboru musí být nainstalován 7-Zip. Ten zabalí soubory na co "
      "nejmenší velikost a pak z nich vytvoří spustitelný soubor.",
      "Pour créer un installateur, 7-Zip doit être installé. Il compresse les fichiers au "
      "maximum puis crée un fichier exécutable."}},

    // Car list file
    {TextSlot::RejectedCarListKeptMessage,
     {"Die Autoliste wurde so gespeichert, wie dieses Fenster sie zeigt. Die Datei, die nicht "
      "gelesen werden konnte, wurde aufbewahrt als:",
      "The car list was saved as this window shows it. The file that could not be read was kept "
      "as:",
      "Seznam aut byl uložen tak, jak ho ukazuje toto okno. Soubor, který nešlo přečíst, byl "
      "uschován jako:",
      "La liste des voitures a été enregistrée telle que cette fenêtre l'affiche. Le fichier qui "
      "n'a pas pu être lu a été conservé sous :"}},
    {TextSlot::CarListOrderNotSavedMessage,
     {"Die Liste wurde sortiert, aber die Reihenfolge konnte nicht in der Autoliste gespeichert "
      "werden:",
      "The list was sorted, but the order could not be saved in the car list:",
      "Seznam byl seřazen, ale pořadí se nepodařilo uložit do seznamu aut:",
      "La liste a été triée, mais l'ordre n'a pas pu être enregistré dans la liste des "
      "voitures :"}},

    // Swap report
    {TextSlot::CopyFailedMessage,
     {"Das Auto wurde nicht vollständig eingebunden. Diese Dateien konnten nicht kopiert "
      "werden:",
      "The car was not completely changed. These files could not be copied:",
      "Auto nebylo vloženo úplně. Tyto soubory se nepodařilo zkopírovat:",
      "La voiture n'a pas été entièrement intégrée. Ces fichiers n'ont pas pu être "
      "copiés :"}},

    // Setup package build
    {TextSlot::InvalidCarNameMessage,
     {"Der Name des Autos kann keine Datei benennen. Er darf nicht leer, \".\" oder \"..\" sein "
      "und keinen Zeilenumbruch, kein anderes Steuerzeichen und keines dieser Zeichen enthalten: "
      "\\ / : * ? \" < > |",
      "The name of the car cannot name a file. It must not be empty, \".\" or \"..\", nor hold "
      "a line break, another control character or any of these characters: \\ / : * ? \" < > |",
      "Jméno auta nemůže být názvem souboru. Nesmí být prázdné, \".\" ani \"..\" a nesmí "
      "obsahovat zalomení řádku, jiný řídicí znak ani žádný z těchto znaků: \\ / : * ? \" < > |",
      "Le nom de la voiture ne peut pas nommer un fichier. Il ne doit pas être vide, ni \".\" "
      "ou \"..\", ni contenir de saut de ligne, d'autre caractère de contrôle ou l'un de ces "
      "caractères : \\ / : * ? \" < > |"}},
    {TextSlot::InvalidEntryNameMessage,
     {"Der Name darf keinen Ordner enthalten (keines der Zeichen \\ / :). Der bisherige Name "
      "bleibt.",
      "The name must not hold a folder (none of the characters \\ / :). The name stays as it "
      "was.",
      "Jméno nesmí obsahovat složku (žádný ze znaků \\ / :). Dosavadní jméno zůstává.",
      "Le nom ne doit pas contenir de dossier (aucun des caractères \\ / :). L'ancien nom est "
      "conservé."}},
    {TextSlot::PackageFailedMessage,
     {"Die Setup-Datei wurde nicht erstellt. Die letzten Ausgaben der Erstellung:",
      "The setup file was not created. The last output of the build:",
      "Instalační soubor nebyl vytvořen. Poslední výstup vytváření:",
      "L'installateur n'a pas été créé. Les dernières sorties de la création :"}},
    {TextSlot::BuildRunningMessage,
     {"In diesem Ordner läuft noch eine andere Erstellung einer Setup-Datei. Bitte versuche es "
      "erneut, wenn sie fertig ist:",
      "Another build of a setup file is still running in this folder. Please try again when it "
      "has finished:",
      "V této složce ještě běží jiné vytváření instalačního souboru. Zkuste to prosím znovu, až "
      "skončí:",
      "Une autre création d'installateur est encore en cours dans ce dossier. Réessayez quand "
      "elle sera terminée :"}},
    {TextSlot::LeftOverStaysMessage,
     {"Eine frühere Erstellung, die nicht fertig wurde, hat dies hinterlassen, und es lässt sich "
      "nicht entfernen. Bitte entferne es und versuche es erneut:",
      "An earlier build that did not finish left this behind, and it cannot be removed. Please "
      "remove it and try again:",
      "Dřívější vytváření, které nebylo dokončeno, zde zanechalo toto a nelze to odstranit. "
      "Odstraňte to prosím a zkuste to znovu:",
      "Une création antérieure inachevée a laissé ceci, qui ne peut pas être supprimé. "
      "Supprimez-le et réessayez :"}},
    {TextSlot::CommandNotStartedMessage,
     {"Der Befehl konnte nicht gestartet werden: ", "The command could not be started: ",
      "Příkaz se nepodařilo spustit: ", "La commande n'a pas pu être lancée : "}},

    // Swaps that cannot go ahead
    {TextSlot::NoStockCarReplacedMessage,
     {"Es wurde kein Auto des Spiels ersetzt: Die gewählten Einträge sind Überschriften.",
      "No car of the game was replaced: the chosen entries are headings.",
      "Žádné auto ve hře nebylo nahrazeno: vybrané položky jsou nadpisy.",
      "Aucune voiture du jeu n'a été remplacée : les entrées choisies sont des titres."}},
    {TextSlot::UnlistableMapsFilesMessage,
     {"Die Liste der maps-Dateien kann diese Dateinamen nicht aufnehmen. Bitte benenne die "
      "Dateien um (ohne \\ und :, ohne Zeilenumbruch oder anderes Steuerzeichen und nur mit "
      "westeuropäischen Zeichen):",
      "The list of maps-files cannot hold these file names. Please rename the files (without "
      "\\ and :, without line breaks or other control characters, and with Western European "
      "characters only):",
      "Seznam souborů maps nemůže obsahovat tyto názvy souborů. Přejmenujte prosím soubory "
      "(bez \\ a :, bez zalomení řádku či jiného řídicího znaku a jen se západoevropskými "
      "znaky):",
      "La liste des fichiers maps ne peut pas contenir ces noms de fichiers. Renommez les "
      "fichiers (sans \\ ni :, sans saut de ligne ni autre caractère de contrôle, et avec des "
      "caractères d'Europe de l'Ouest seulement) :"}},
    {TextSlot::BackupFailedMessage,
     {"Diese Datei konnte nicht gesichert werden. Das Auto wurde nicht eingebunden, die Dateien "
      "des Spiels sind unverändert:",
      "This file could not be backed up. The car was not changed, the files of the game are as "
      "they were:",
      "Tento soubor se nepodařilo zálohovat. Auto nebylo vloženo, soubory hry zůstaly beze "
      "změny:",
      "Ce fichier n'a pas pu être sauvegardé. La voiture n'a pas été intégrée, les fichiers du "
      "jeu sont inchangés :"}},
    {TextSlot::NotRecordableMessage,
     {"Die Autoliste kann das Auto nicht aufnehmen, da diese Datei nicht geschrieben werden "
      "kann. Das Auto wurde nicht eingebunden, die Dateien des Spiels sind unverändert:",
      "The car list cannot record the car, as this file cannot be written. The car was not "
      "changed, the files of the game are as they were:",
      "Seznam aut nemůže auto zaznamenat, protože tento soubor nelze zapsat. Auto nebylo "
      "vloženo, soubory hry zůstaly beze změny:",
      "La liste des voitures ne peut pas enregistrer la voiture, car ce fichier ne peut pas être "
      "écrit. La voiture n'a pas été intégrée, les fichiers du jeu sont inchangés :"}},
    {TextSlot::NotRecordedMessage,
     {"Das Auto wurde eingebunden, konnte aber nicht in die Autoliste eingetragen werden:",
      "The car has been changed, but it could not be recorded in the car list:",
      "Auto bylo vloženo do hry, ale nepodařilo se ho zapsat do seznamu aut:",
      "La voiture a été intégrée au jeu, mais n'a pas pu être inscrite dans la liste des "
      "voitures :"}},

    // Setup package builds that cannot start
    {TextSlot::NoSevenZipFolderMessage,
     {"Es ist kein 7-zip-Verzeichnis eingestellt. Bitte trage auf der Seite Einstellungen das "
      "Verzeichnis mit 7zS.sfx ein, speichere es und starte das Programm neu.",
      "No 7-zip directory is set. Please enter the directory holding 7zS.sfx on the Settings "
      "page, save it and start the program again.",
      "Není nastavena složka 7-zip. Zadejte prosím na stránce Nastavení složku se souborem "
      "7zS.sfx, uložte ji a spusťte program znovu.",
      "Aucun dossier 7-zip n'est défini. Indiquez sur la page Options le dossier qui contient "
      "7zS.sfx, enregistrez-le et relancez le programme."}},
    {TextSlot::SevenZipFolderMissingMessage,
     {"Das 7-zip-Verzeichnis wurde nicht gefunden. Bitte trage auf der Seite Einstellungen das "
      "Verzeichnis mit 7zS.sfx ein, speichere es und starte das Programm neu:",
      "The 7-zip directory was not found. Please enter the directory holding 7zS.sfx on the "
      "Settings page, save it and start the program again:",
      "Složka 7-zip nebyla nalezena. Zadejte prosím na stránce Nastavení složku se souborem "
      "7zS.sfx, uložte ji a spusťte program znovu:",
      "Le dossier 7-zip est introuvable. Indiquez sur la page Options le dossier qui contient "
      "7zS.sfx, enregistrez-le et relancez le programme :"}},
    {TextSlot::NoSelfExtractorMessage,
     {"Im 7-zip-Verzeichnis fehlt die Datei 7zS.sfx. Bitte lege sie dorthin oder trage auf der "
      "Seite Einstellungen das Verzeichnis mit 7zS.sfx ein, speichere es und starte das Programm "
      "neu:",
      "The file 7zS.sfx is missing in the 7-zip directory. Please put it there, or enter the "
      "directory holding 7zS.sfx on the Settings page, save it and start the program again:",
      "Ve složce 7-zip chybí soubor 7zS.sfx. Vložte ho prosím do ní, nebo zadejte na stránce "
      "Nastavení složku se souborem 7zS.sfx, uložte ji a spusťte program znovu:",
      "Le fichier 7zS.sfx manque dans le dossier 7-zip. Placez-le dans ce dossier, ou indiquez "
      "sur la page Options le dossier qui contient 7zS.sfx, enregistrez-le et relancez le "
      "programme :"}},
    {TextSlot::PackageNameTakenMessage,
     {"Im 7-zip-Verzeichnis liegt schon eine Datei mit dem Namen der Setup-Datei. Bitte gib dem "
      "Auto einen anderen Namen oder entferne die Datei aus dem Verzeichnis:",
      "The 7-zip directory already holds a file with the name of the setup file. Please give "
      "the car another name or remove the file from the directory:",
      "Ve složce 7-zip už je soubor se jménem instalačního souboru. Dejte prosím autu jiné "
      "jméno, nebo soubor ze složky odstraňte:",
      "Le dossier 7-zip contient déjà un fichier du nom de l'installateur. Donnez un autre nom "
      "à la voiture ou retirez le fichier du dossier :"}},
    {TextSlot::UnstorableCharacterMessage,
     {"Die Setup-Datei kann dieses Zeichen nicht aufnehmen. Bitte ändere den Eintrag oder "
      "benenne die Datei oder den Ordner um (nur mit westeuropäischen Zeichen):",
      "The setup file cannot hold this character. Please change the entry, or rename the file "
      "or folder (with Western European characters only):",
      "Instalační soubor nemůže obsahovat tento znak. Změňte prosím položku, nebo přejmenujte "
      "soubor či složku (jen se západoevropskými znaky):",
      "L'installateur ne peut pas contenir ce caractère. Modifiez l'entrée, ou renommez le "
      "fichier ou le dossier (avec des caractères d'Europe de l'Ouest seulement) :"}},
    {TextSlot::BreakingCharacterMessage,
     {"Die Setup-Datei kann dieses Zeichen hier nicht aufnehmen: keinen Zeilenumbruch und kein "
      "anderes Steuerzeichen, und in Ordner- und Dateinamen kein Anführungszeichen (\"). Bitte "
      "ändere den Eintrag oder benenne die Datei oder den Ordner um:",
      "The setup file cannot carry this character here: no line break or other control "
      "character, and no double quote (\") in folder and file names. Please change the entry, or "
      "rename the file or folder:",
      "Instalační soubor zde nemůže obsahovat tento znak: žádné zalomení řádku ani jiný řídicí "
      "znak a v názvech složek a souborů žádné uvozovky (\"). Změňte prosím položku, nebo "
      "přejmenujte soubor či složku:",
      "L'installateur ne peut pas contenir ce caractère ici : ni saut de ligne ni autre caractère "
      "de contrôle, et pas de guillemet droit (\") dans les noms de dossiers et de fichiers. "
      "Modifiez l'entrée, ou renommez le fichier ou le dossier :"}},
    {TextSlot::GameFolderName, {"Spielordner", "game folder", "Složka hry", "Dossier du jeu"}},
    {TextSlot::MultiSelectionButtonName,
     {"Mehrfachauswahl", "multiple choice", "Výběr více aut", "Choix multiple"}},

    // Backups that keep what they held
    {TextSlot::CarsOwnNotBackedUpMessage,
     {"Diese Dateien enthalten schon die Dateien eines Autos, nicht die des Spiels, und wurden "
      "darum nicht gesichert; die Sicherung behält, was sie hatte:",
      "These files hold a car's files already, not the game's own, so they were not backed up; "
      "the backup keeps what it held:",
      "Tyto soubory už obsahují soubory auta, ne původní soubory hry, proto nebyly zálohovány; "
      "záloha si ponechává, co obsahovala:",
      "Ces fichiers contiennent déjà les fichiers d'une voiture et non ceux du jeu ; ils n'ont "
      "donc pas été sauvegardés, la sauvegarde garde ce qu'elle contenait :"}},

    // Close of the window
    {TextSlot::CarListNotSavedOnCloseMessage,
     {"Die Autoliste konnte beim Schließen nicht gespeichert werden. Jede Änderung wurde "
      "gespeichert, als sie gemacht wurde, außer wo eine Meldung etwas anderes sagte. Diese Datei "
      "konnte nicht geschrieben werden:",
      "The car list could not be saved on closing. Every change was saved when it was made, "
      "unless a box said otherwise. This file could not be written:",
      "Seznam aut se při zavírání nepodařilo uložit. Každá změna byla uložena, když byla "
      "provedena, pokud hlášení neřeklo jinak. Tento soubor nešlo zapsat:",
      "La liste des voitures n'a pas pu être enregistrée à la fermeture. Chaque modification a "
      "été enregistrée au moment où elle a été faite, sauf si un message a dit le contraire. Ce "
      "fichier n'a pas pu être écrit :"}},
    {TextSlot::WriteNotAllowedReason,
     {"Dort darf nicht geschrieben werden: Die Datei oder ihr Ordner ist schreibgeschützt oder "
      "gehört einem anderen Benutzer.",
      "Writing there is not allowed: the file or its folder is read-only, or belongs to another "
      "user.",
      "Zápis tam není povolen: soubor nebo jeho složka je jen pro čtení nebo patří jinému "
      "uživateli.",
      "L'écriture n'y est pas permise : le fichier ou son dossier est en lecture seule, ou "
      "appartient à un autre utilisateur."}},
    {TextSlot::DiskFullReason,
     {"Der Datenträger ist voll.", "The disk is full.", "Disk je plný.", "Le disque est plein."}},
    {TextSlot::FileInPlaceOfFolderReason,
     {"An der Stelle eines ihrer Ordner steht eine Datei.", "A file stands where one of its folders should be.",
      "Na místě jedné z jejích složek je soubor.", "Un fichier se trouve à la place de l'un de ses dossiers."}},

    // Backups that hold nothing
    {TextSlot::CarsOwnWithoutBackupMessage,
     {"Diese Dateien enthalten schon die Dateien eines Autos, nicht die des Spiels, und wurden "
      "darum nicht gesichert; von ihnen gibt es keine Sicherung:",
      "These files hold a car's files already, not the game's own, so they were not backed up; "
      "there is no backup of them:",
      "Tyto soubory už obsahují soubory auta, ne původní soubory hry, proto nebyly zálohovány; "
      "jejich záloha neexistuje:",
      "Ces fichiers contiennent déjà les fichiers d'une voiture et non ceux du jeu ; ils n'ont "
      "donc pas été sauvegardés, et il n'en existe aucune sauvegarde :"}},

    // Start of the window
    {TextSlot::CarListNotSavedMessage,
     {"Die Autoliste konnte nicht gespeichert werden. Diese Datei konnte nicht geschrieben werden:",
      "The car list could not be saved. This file could not be written:",
      "Seznam aut se nepodařilo uložit. Tento soubor nešlo zapsat:",
      "La liste des voitures n'a pas pu être enregistrée. Ce fichier n'a pas pu être écrit :"}},
};

// Evaluated at compile time; fails on the first row whose slot is not its index, or whose prefix
// is not an earlier slot.
constexpr bool rowsFollowSlotOrder()
{
    // Runs over kSlotCount rows; the size static_assert ensures there are that many.
    for (int i = 0; i < kSlotCount; ++i) {
        const Row& row = kRows[i];
        // Row i must carry slot i, so a lookup by slot never has to search the table.
        if (slotIndex(row.slot) != i)
            return false;
        // A prefix at index i or later is refused: that rules out a row prefixing itself and
        // ensures the prefix is already joined when joinedTexts reaches row i. A chain works,
        // since each link is joined before the next.
        if (row.prefixSlot && slotIndex(*row.prefixSlot) >= i)
            return false;
    }
    return true;
}

// Lookups index the table by slot.
static_assert(std::size(kRows) == std::size_t{kSlotCount}, "every slot has exactly one row");
// Either failure stops the build with the quoted message.
static_assert(rowsFollowSlotOrder(), "rows follow the slot order; a prefix slot comes earlier");

using SlotTexts = std::array<std::string, kLanguageCount>;

// Returns the same array on every call; it lives to the end of the program, so references into it
// stay valid.
const std::array<SlotTexts, kSlotCount>& joinedTexts()
{
    // A function-local static is built once, on the first call, and its initialisation is
    // thread-safe.
    static const auto texts = [] {
        std::array<SlotTexts, kSlotCount> joined;
        // Rows are visited in table order, which the static_asserts make the slot order, so every
        // prefix is joined before a row needs it.
        for (const Row& row : kRows) {
            // By the static_asserts this is joined[i] for the i-th row.
            SlotTexts& slotTexts = joined[slotIndex(row.slot)];
            for (int language = 0; language < kLanguageCount; ++language) {
                // For a prefixed row, the copy replaces the empty default string with the prefix's
                // joined text. For a row without one, the string stays empty and gets only the
                // row's own text. For Help12PackageMapsFiles, the German entry becomes the full
                // Help2MapsFiles German text followed by " Die Datei mit der Lackfarbe ...".
                if (row.prefixSlot)
                    slotTexts[language] = joined[slotIndex(*row.prefixSlot)][language];
                // Appending a string_view copies its characters, so the joined strings do not
                // depend on the table's views.
                slotTexts[language] += row.text[language];
            }
        }
        return joined;
    }();
    return texts;
}

// One code per language, in the order of Language; kLanguageCount fixes the array's size.
constexpr const char* kLanguageCodes[kLanguageCount] = {"de", "en", "cs", "fr"};

}  // namespace

// Returns a reference into the joined table, valid for the rest of the program. The slot and
// language are not range-checked here.
const std::string& slotText(Language language, TextSlot slot)
{
    return joinedTexts()[slotIndex(slot)][languageIndex(language)];
}

// Returns a pointer to a string literal, which stays valid for the whole program.
const char* languageCode(Language language)
{
    return kLanguageCodes[languageIndex(language)];
}

}  // namespace texts
