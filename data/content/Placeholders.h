/*
 * Gives each profile marker one spelling, shared by the code that writes card texts with it and
 * the code that later replaces it with the user's value.
 */
#pragma once

// The profile placeholders the templates are written with; a new card fills them from the user's
// profile.
namespace Placeholder {

// These are plain pointers, so two of them cannot be joined with +; one side has to be a
// std::string first, as in std::string(P::city) + ", " + P::state.
inline constexpr const char* company = "{{_COMPANY_}}";
inline constexpr const char* name = "{{_NAME_}}";
inline constexpr const char* title = "{{_TITLE_}}";
inline constexpr const char* address = "{{_ADDRESS_}}";
inline constexpr const char* city = "{{_CITY_}}";
inline constexpr const char* state = "{{_STATE_}}";
inline constexpr const char* zip = "{{_ZIP_}}";
inline constexpr const char* country = "{{_COUNTRY_}}";
inline constexpr const char* workPhone = "{{_WORKPHONE_}}";
inline constexpr const char* cellPhone = "{{_CELLPHONE_}}";
inline constexpr const char* fax = "{{_FAX_}}";
inline constexpr const char* email = "{{_EMAIL_}}";
inline constexpr const char* website = "{{_WEBSITE_}}";
inline constexpr const char* slogan1 = "{{_COMPANYSLOGAN1_}}";
inline constexpr const char* slogan2 = "{{_COMPANYSLOGAN2_}}";
inline constexpr const char* customField1 = "{{_CUSTOMFIELD1_}}";
inline constexpr const char* customField2 = "{{_CUSTOMFIELD2_}}";
inline constexpr const char* whatWeDo = "{{_WHATWEDO_}}";

} // namespace Placeholder
