#pragma once

// The texts a desktop shows for the program outside its window: its menu
// entry (org.quillmark.Quillmark.desktop), the scenes' file type and the
// software centre's page (the AppStream metainfo). They are translated
// with the program's other texts, in the context "DesktopEntry", and the
// build writes the files from the translations (tools/make_desktop_files).
namespace desktopentry {

constexpr const char kContext[] = "DesktopEntry";

struct Text {
    const char* key;    // what the text is in the files: Name, Comment, ...
    const char* source; // the English text, the translations' key
};

// Name, GenericName, Comment and Keywords of the menu entry; Summary and
// Caption (the screenshot's) of the metainfo; MimeComment of the scenes'
// file type. Keywords is a list, each keyword ended by a semicolon.
const Text* texts(int* count);

} // namespace desktopentry
