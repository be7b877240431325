/*
 * Checks a document's starting state, its stored defaults and a few small helpers around it. The
 * profile is read from the settings while the document is constructed, so a test writes and syncs
 * its values first. The shadow options are read again at each LoadShadowDefaults call, which lets
 * one document see several changes.
 */
#include "document/PlaketsDoc.h"

#include "document/FileExtension.h"
#include "document/NamedColors.h"
#include "elements/ElementClasses.h"
#include "framework/Settings.h"
#include "tests/elements/ElementSamples.h"

#include <gtest/gtest.h>

TEST(PlaketsDocTest, ANewDocumentIsTheDefaultBlankCard)
{
    CPlaketsDoc document;
    // Set to something else first, so the check shows that a new document goes back to the
    // pointer.
    document.currentTool = ElementType::Rectangle;
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_EQ(PointerTool, document.currentTool);
    EXPECT_EQ(350, document.cardWidth);
    EXPECT_EQ(200, document.cardHeight);
    EXPECT_EQ(350000, document.cardWidthFine);
    EXPECT_EQ(200000, document.cardHeightFine);
    EXPECT_EQ(850, document.sheetWidth);
    EXPECT_EQ(1100, document.sheetHeight);
    EXPECT_EQ(1, document.sideCount);
    EXPECT_EQ(1, document.currentSide);
    EXPECT_EQ(0xFFFFFFFF, document.frontSideColor);
    EXPECT_EQ(0xFFC8C8C8, document.shadowColor);
    EXPECT_EQ(6, document.shadowLength);
    EXPECT_TRUE(document.elements.empty());
    EXPECT_FALSE(document.IsModified());
}

TEST(PlaketsDocTest, ProfileWithoutValuesShowsTheSamples)
{
    const CPlaketsDoc document;
    EXPECT_EQ("My Company", document.profile[UserProfile::Company]);
    EXPECT_EQ("John Doe", document.profile[UserProfile::Name]);
    EXPECT_EQ("(123) 298-6578", document.profile[UserProfile::WorkPhone]);
    EXPECT_EQ("(123) 456-6677", document.profile[UserProfile::HomePhone]);
    EXPECT_EQ("(123) 789-4455", document.profile[UserProfile::CellPhone]);
    EXPECT_EQ("Professional home improvement services", document.profile[UserProfile::WhatWeDo]);
}

TEST(PlaketsDocTest, ProfileValuesAreTrimmedAndPhoneSamplesComeAllOrNothing)
{
    Settings settings;
    // One stored phone number is enough to switch off the samples for all three phones, so work
    // and home come out empty. Fax is outside that group and keeps its own sample.
    settings.WriteString(Settings::userProfile, QStringLiteral("CellPhone"), "555-0100");
    settings.WriteString(Settings::userProfile, QStringLiteral("Name"), " \tJane Roe \r\n");
    // Trimming comes before the test for an empty value, so three spaces count as no company and
    // bring the sample.
    settings.WriteString(Settings::userProfile, QStringLiteral("Company"), "   ");
    settings.Sync();

    const CPlaketsDoc document;
    EXPECT_EQ("555-0100", document.profile[UserProfile::CellPhone]);
    EXPECT_EQ("", document.profile[UserProfile::WorkPhone]);
    EXPECT_EQ("", document.profile[UserProfile::HomePhone]);
    EXPECT_EQ("Jane Roe", document.profile[UserProfile::Name]);
    EXPECT_EQ("My Company", document.profile[UserProfile::Company]);
    EXPECT_EQ("(123) 222-8899", document.profile[UserProfile::Fax]);
}

TEST(PlaketsDocTest, ShadowDefaultsComeFromTheOptions)
{
    CPlaketsDoc document;
    document.LoadShadowDefaults();
    EXPECT_EQ(0xFFC8C8C8, document.shadowColor);
    EXPECT_EQ(6, document.shadowLength);

    Settings settings;
    // The option keeps red in its lowest byte: 0x00332211 is red 0x11, green 0x22 and blue 0x33.
    // The document reverses that order and makes the colour opaque, which gives 0xFF112233. The
    // length has no stored value yet and stays at 6.
    settings.WriteInt(Settings::options, QStringLiteral("ShadowColor"), 0x00332211);
    settings.Sync();
    document.LoadShadowDefaults();
    EXPECT_EQ(0xFF112233, document.shadowColor);
    EXPECT_EQ(6, document.shadowLength);

    settings.WriteInt(Settings::options, QStringLiteral("ShadowLength"), 12);
    settings.Sync();
    document.LoadShadowDefaults();
    EXPECT_EQ(12, document.shadowLength);
}

TEST(PlaketsDocTest, TypeCodesFollowTheClassNames)
{
    // Find looks classes up by name, so they have to be registered before the loop.
    RegisterElementClasses();
    for (const ElementKind& kind : AllElementKinds()) {
        SCOPED_TRACE(kind.className);
        const auto drawn = kind.make(Point(0, 0), Point(10, 10));
        const auto read = ClassRegistry::Global().Find(kind.className)->CreateObject();
        auto* element = dynamic_cast<CElement*>(read.get());
        CPlaketsDoc::AssignTypeCode(element);
        EXPECT_EQ(drawn->typeCode, element->typeCode);
    }
    CKvImage picture;
    CPlaketsDoc::AssignTypeCode(&picture);
    EXPECT_EQ(116, picture.typeCode);
    CElement plain;
    // An earlier code does not survive: 5 is replaced by 99.
    plain.typeCode = 5;
    CPlaketsDoc::AssignTypeCode(&plain);
    EXPECT_EQ(99, plain.typeCode);
}

TEST(PlaketsDocTest, HasBackgroundLooksAtBothSides)
{
    CPlaketsDoc document;
    document.elements.push_back(std::make_unique<CRectangle>(Point(0, 0), Point(10, 10)));
    EXPECT_FALSE(document.HasBackground());
    auto background = std::make_unique<CBkgImage>(SamplePicture(), 350, 200);
    background->side = 2;
    document.elements.push_back(std::move(background));
    // The background is on side 2 while side 1 is current, so a search limited to the current side
    // would miss it.
    document.currentSide = 1;
    EXPECT_TRUE(document.HasBackground());
}

TEST(PlaketsDocTest, FileExtension)
{
    // The extension runs from the last dot, dot included and case kept, so my.card.QLF gives .QLF.
    // A dot at the very start does not begin one, and a dot at the end gives just the dot.
    const struct
    {
        const char* path;
        const char* extension;
    } cases[] = {
        {"card.qlt", ".qlt"}, {"my.card.QLF", ".QLF"}, {"card", ""}, {".profile", ""}, {"a.", "."}, {"", ""},
    };
    for (const auto& [path, extension] : cases)
        EXPECT_EQ(QString::fromLatin1(extension), GetFileExtension(QString::fromLatin1(path))) << path;
}

TEST(PlaketsDocTest, NamedColorsRunFromWhiteToFuchsiaAllOpaque)
{
    ASSERT_EQ(10u, NamedColors.size());
    EXPECT_STREQ("White", NamedColors.front().name);
    EXPECT_EQ(0xFFFFFFFF, NamedColors.front().color);
    EXPECT_STREQ("Fuchsia", NamedColors.back().name);
    EXPECT_EQ(0xFFFF00FF, NamedColors.back().color);
    for (const NamedColor& named : NamedColors)
        EXPECT_EQ(0xFF, ArgbAlpha(named.color)) << named.name;
}
