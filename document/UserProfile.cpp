/*
 * Loads the user's data in two passes: the first reads and trims every stored value, the second
 * fills gaps with samples. They are separate because the telephone rule must see all three stored
 * numbers before any sample goes in.
 */
#include "document/UserProfile.h"

#include "framework/Settings.h"
#include "framework/TextHelpers.h"

#include <string_view>

namespace {

struct FieldText
{
    const char* key;
    const char* sample;
};

// The rows follow the order of UserProfile::Field, since the enum value is the index. A change to
// the enum needs the same change here; a row too few would still compile and leave null pointers
// at the end.
constexpr std::array<FieldText, UserProfile::fieldCount> fields = {{
    {"Company", "My Company"},
    {"Name", "John Doe"},
    {"Title", "President"},
    {"Address", "SE 45th St"},
    {"City", "New York"},
    {"State", "NY"},
    {"Zip", "11234"},
    {"Country", "USA"},
    {"WorkPhone", "(123) 298-6578"},
    {"HomePhone", "(123) 456-6677"},
    {"CellPhone", "(123) 789-4455"},
    {"Fax", "(123) 222-8899"},
    {"Email", "john.doe@example.com"},
    {"Website", "www.example.com"},
    {"CompanySlogan1", "Great product, awesome service!"},
    {"CompanySlogan2", "We are serving your area since 1980"},
    {"CustomField1", "Custom text1"},
    {"CustomField2", "Custom text2"},
    {"WhatWeDo", "Professional home improvement services"},
}};

// Fax is not among them, so it gets its sample whenever it is empty.
bool IsPhone(UserProfile::Field field)
{
    return field == UserProfile::WorkPhone || field == UserProfile::HomePhone ||
           field == UserProfile::CellPhone;
}

} // namespace

const char* UserProfile::Key(Field field)
{
    return fields[field].key;
}

UserProfile UserProfile::Load(const Settings& settings)
{
    UserProfile profile;
    for (std::size_t index = 0; index < fieldCount; ++index) {
        const auto field = Field(index);
        profile[field] =
            TrimWhiteSpace(settings.GetString(Settings::userProfile, QString::fromLatin1(Key(field)), ""));
    }
    const bool noPhone =
        profile[WorkPhone].empty() && profile[HomePhone].empty() && profile[CellPhone].empty();
    for (std::size_t index = 0; index < fieldCount; ++index) {
        const auto field = Field(index);
        if (profile[field].empty() && (noPhone || !IsPhone(field)))
            profile[field] = fields[field].sample;
    }
    return profile;
}
