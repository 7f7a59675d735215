// The readme's lines as the installer's readme memo shows them.
#include "ui/readme_memo.h"

#include "tests/support/qt_printers.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The lines a shown readme memo lays the text out in.
QStringList linesShownBy(const QString& text)
{
    // Uses a real memo set up like the installer's, so the expected lines come from Qt's own
    // wrapping.
    QPlainTextEdit memo;
    ui::configureReadmeMemo(memo);
    memo.setPlainText(text);
    // The blocks are laid out at the memo's width only once it is shown; before that their layouts
    // may hold no lines.
    memo.show();
    QStringList lines;
    // Each paragraph is one block, and each layout line gives its start and length within that
    // block's text, so mid cuts out exactly the shown line, including the space it breaks at.
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    return lines;
}

struct ReadmeText {
    const char* name;
    QString text;
};

void PrintTo(const ReadmeText& c, std::ostream* out)
{
    *out << c.name;
}

class ReadmeMemoLines : public testing::TestWithParam<ReadmeText> {};

TEST_P(ReadmeMemoLines, AreTheLinesTheReadmeMemoShows)
{
    const QStringList lines = ui::readmeMemoLines(GetParam().text);
    EXPECT_EQ(lines, linesShownBy(GetParam().text));
    // The joined lines must equal the source with its newlines removed, so the wrap may only split
    // text and never drop the spaces it breaks at.
    EXPECT_EQ(lines.join(QString()), QString(GetParam().text).remove(u'\n'));  // nothing lost or added
}

const QString kLongParagraph = QStringLiteral(
    "Der Lancia Aprilia war eine Limousine der oberen Mittelklasse, die von 1937 bis 1949 gebaut wurde. "
    "Dieses Modell bringt ihn mit eigenen Texturen, Sounds und einem Explosionsmodell in die Stadt Lost Heaven.");

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadmeMemoLines,
    testing::Values(ReadmeText{"OneShortLine", QStringLiteral("Viel Spaß!")},
                    ReadmeText{"LongParagraph", kLongParagraph},
                    ReadmeText{"ParagraphsAndEmptyLines", kLongParagraph + QStringLiteral("\n\nGruß\n") + kLongParagraph},
                    ReadmeText{"LongWord", QStringLiteral("http://www.example.org/") + QString(80, u'x') + QStringLiteral(" end")},
                    ReadmeText{"WideLetters", QString(120, u'W')}),
    [](const testing::TestParamInfo<ReadmeText>& info) { return std::string(info.param.name); });

TEST(ReadmeMemoLines, AWideParagraphGivesSeveralLinesThatEachFitTheMemo)
{
    const QStringList lines = ui::readmeMemoLines(kLongParagraph);
    EXPECT_GE(lines.size(), 3);
    // Trimmed because a wrapped line keeps the space it broke at; what is left must be narrower
    // than kReadmeMemoWidth in the memo's font.
    for (const QString& line : lines)
        EXPECT_LT(QFontMetrics(ui::readmeMemoFont()).horizontalAdvance(line.trimmed()), ui::kReadmeMemoWidth) << line.toStdString();
}

TEST(ReadmeMemoLines, AClosingLineBreakAddsNoLineAndAnEmptyTextHasNone)
{
    // Empty text yields no line, "\n" yields one empty line, and a closing break adds none:
    // "a\n\nb\n" gives a, an empty line, b.
    EXPECT_THAT(ui::readmeMemoLines(QString()), IsEmpty());
    EXPECT_THAT(ui::readmeMemoLines(QStringLiteral("\n")), ElementsAre(QString()));
    EXPECT_THAT(ui::readmeMemoLines(QStringLiteral("a\n\nb\n")), ElementsAre(QStringLiteral("a"), QString(), QStringLiteral("b")));
}

}  // namespace
