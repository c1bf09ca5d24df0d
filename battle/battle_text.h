// The battle's fixed texts are written in UTF-8 here and handed to the message system in
// Shift-JIS; each literal is converted once and kept.
#pragma once

// The Shift-JIS form of a UTF-8 string literal (keyed by the literal's address).
const char* sjis(const char* utf8Literal);
