/*
 * Checks how FillPlaceholders rewrites an element's text from the document's user profile. The
 * fixture gives each profile field its own key in angle brackets, so an expected string names the
 * field that supplied each part. Filled runs one text through a temporary text element, and the
 * tests change the profile between calls where a fallback is wanted.
 */
#include "document/PlaketsDoc.h"
#include "elements/Rectangle.h"
#include "elements/Text.h"

#include <gtest/gtest.h>

namespace {

class FillPlaceholdersTest : public ::testing::Test
{
protected:
    FillPlaceholdersTest()
    {
        for (std::size_t field = 0; field < UserProfile::fieldCount; ++field)
            document.profile[UserProfile::Field(field)] =
                std::string("<") + UserProfile::Key(UserProfile::Field(field)) + ">";
    }

    std::string Filled(const std::string& text)
    {
        CText element(Point(0, 0), Point(10, 10));
        element.text = text;
        // The call edits the element's text in place, so the result is read back from the element.
        document.FillPlaceholders(&element);
        return element.text;
    }

    CPlaketsDoc document;
};

TEST_F(FillPlaceholdersTest, EveryPlaceholderTakesItsProfileValue)
{
    EXPECT_EQ(Filled("{{_COMPANY_}}{{_NAME_}}{{_TITLE_}}{{_ADDRESS_}}{{_CITY_}}{{_STATE_}}{{_ZIP_}}"
                     "{{_COUNTRY_}}{{_WORKPHONE_}}{{_HOMEPHONE_}}{{_CELLPHONE_}}{{_FAX_}}{{_EMAIL_}}"
                     "{{_WEBSITE_}}{{_COMPANYSLOGAN1_}}{{_COMPANYSLOGAN2_}}{{_CUSTOMFIELD1_}}"
                     "{{_CUSTOMFIELD2_}}{{_WHATWEDO_}}"),
              "<Company><Name><Title><Address><City><State><Zip><Country><WorkPhone><HomePhone>"
              "<CellPhone><Fax><Email><Website><CompanySlogan1><CompanySlogan2><CustomField1>"
              "<CustomField2><WhatWeDo>");
}

TEST_F(FillPlaceholdersTest, EveryOccurrenceIsReplacedAndOnlyExactSpellings)
{
    // Matching respects case: {{_name_}} stays as typed while both {{_NAME_}} around it change.
    EXPECT_EQ(Filled("Call {{_NAME_}}, {{_name_}} or {{_NAME_}}!"), "Call <Name>, {{_name_}} or <Name>!");
    EXPECT_EQ(Filled("No placeholder"), "No placeholder");
}

TEST_F(FillPlaceholdersTest, WorkPhoneFallsBackToTheHomeThenTheMobileNumber)
{
    document.profile[UserProfile::WorkPhone] = "";
    EXPECT_EQ(Filled("{{_WORKPHONE_}}"), "<HomePhone>");
    document.profile[UserProfile::HomePhone] = "";
    // Only the work phone falls back: with both numbers empty it takes the cell phone, while the
    // home phone placeholder becomes nothing, which leaves the trailing space.
    EXPECT_EQ(Filled("{{_WORKPHONE_}} {{_HOMEPHONE_}}"), "<CellPhone> ");
}

TEST_F(FillPlaceholdersTest, OnlyTextElementsAreFilled)
{
    CRectangle rectangle(Point(0, 0), Point(10, 10));
    rectangle.text = "{{_NAME_}}";
    document.FillPlaceholders(&rectangle);
    EXPECT_EQ(rectangle.text, "{{_NAME_}}");
}

} // namespace
