#pragma once
// The four stock car lists: for every stock car index its text in German, English, Czech and
// French (UTF-8), header rows included, in index order.
#include "cardata/language.h"

#include <string>
#include <vector>

namespace stockcars {

using languages::kLanguageCount;
using languages::Language;

// 208 rows: row i is the label (or heading, or empty text) of stock car index i.
const std::vector<std::string>& stockCarList(Language language);

// The 208 rows of the workbench's visible stock car list before its first language switch.
const std::vector<std::string>& initialWorkbenchRows();

}  // namespace stockcars
