#pragma once

#include <array>
#include <cstddef>
#include <string>

class Settings;

// The user's personal data that fills the placeholders of templates, one text per key of the
// settings section "UserProfile".
class UserProfile
{
public:
    enum Field : std::size_t
    {
        Company,
        Name,
        Title,
        Address,
        City,
        State,
        Zip,
        Country,
        WorkPhone,
        HomePhone,
        CellPhone,
        Fax,
        Email,
        Website,
        CompanySlogan1,
        CompanySlogan2,
        CustomField1,
        CustomField2,
        WhatWeDo,
        fieldCount
    };

    // The settings key of the field ("Company", "WorkPhone" ...).
    static const char* Key(Field field);

    // The stored values with white space trimmed from both ends; a value still empty shows its
    // sample, except that the three telephone numbers get samples only when all three are empty.
    static UserProfile Load(const Settings& settings);

    const std::string& operator[](Field field) const { return values[field]; }
    std::string& operator[](Field field) { return values[field]; }

private:
    std::array<std::string, fieldCount> values;
};
