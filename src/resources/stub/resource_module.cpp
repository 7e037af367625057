// The one source of every language resource module. A resource module holds the translated texts of
// another module in one language and no program logic: at load it enters itself in the process
// resource list under the translated module's resource key, and its registration writes the
// inventory's resources entry. Its catalogue (a compiled Qt Linguist file) is built into it and read
// by the text loaders through the export below.
//
// The build gives each module its record and language:
//   KESWIN_RESOURCE_NAME, KESWIN_RESOURCE_OBJECT_PATH, KESWIN_RESOURCE_DESCRIPTION,
//   KESWIN_RESOURCE_KEY, KESWIN_RESOURCE_TITLE_ID, KESWIN_RESOURCE_TITLE_TEXT, KESWIN_RESOURCE_LANGUAGE
// and a generated source that defines kResourceCatalogue and kResourceCatalogueSize.

#include <cstddef>

#include "platform/export.h"
#include "resource_record.h"
#include "utility/module_frame.h"

namespace keswin::resources {

extern const unsigned char kResourceCatalogue[];
extern const std::size_t kResourceCatalogueSize;

namespace {

constexpr ModuleRegistrationRecord kRecords[] = {{nullptr, KESWIN_RESOURCE_NAME, KESWIN_RESOURCE_OBJECT_PATH,
                                                  KESWIN_RESOURCE_DESCRIPTION, -1, KESWIN_RESOURCE_KEY,
                                                  KESWIN_RESOURCE_TITLE_ID}};

constexpr ModuleDefinition kModule{.records = kRecords,
                                   .language = KESWIN_RESOURCE_LANGUAGE,
                                   .resource_module = true,
                                   .resource_title = KESWIN_RESOURCE_TITLE_TEXT};

}  // namespace

}  // namespace keswin::resources

KESWIN_DEFINE_PLAIN_MODULE(::keswin::resources::kModule)

/// The module's catalogue: a compiled Qt Linguist file whose contexts are resource keys and whose
/// messages carry the string id as their disambiguation.
KESWIN_EXPORT void KeswinResourceCatalogue(const unsigned char** data, std::size_t* size) {
    *data = ::keswin::resources::kResourceCatalogue;
    *size = ::keswin::resources::kResourceCatalogueSize;
}
