#pragma once

#include <string>

class TiXmlElement;

// The text of parent's first child element called name: "" when there is no
// such element, null when it does not start with text (an empty element).
const char* getXmlItemText(TiXmlElement* parent, const char* name);
// The same text as a string, an empty or missing element reading as "".
std::string xmlItemString(TiXmlElement* parent, const char* name);
// The same text read as an integer, 0 when empty or missing.
int xmlItemInt(TiXmlElement* parent, const char* name);
