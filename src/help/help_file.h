#pragma once

#include <cstdint>
#include <string>

#include "help/help_page.h"

// The help file: plain text divided into pages by '<p>', with the tags '<c>' (centred line),
// '<b>' (bold line), '<##NNN>' (a hidden anchor) and '<a#NNN>' (the rest of the line is a link
// to anchor NNN). Every call opens the file afresh, reads it from its start and closes it
// again; nothing of it is kept between calls.
namespace help {

// Fills page with page n of the file (page 0 is the text before the first '<p>'). Returns 1
// when the end of the file was reached, or the file could not be read, else 0.
int loadPage(HelpPage& page, const std::string& path, int n);

// Searches the file for text, from the given number of characters of the file on; letters
// in either case match when caseSensitive is 0. On success returns 0, sets position to the
// number of characters read up to and including the end of the match and page to the page
// holding it. Returns 1 and changes neither when the text is not found.
int findInFile(const std::string& path, uint32_t& position, uint32_t& page, const char* text,
               int caseSensitive);

}  // namespace help
