#pragma once
// Marks a caption where the game writes it, for the translations: the real backend shows
// a form's captions in the player's language, looked up with the form's name as the
// context (the first argument, which must be that name), and lupdate reads
// ZANDORIK_CAPTION as QT_TRANSLATE_NOOP (platform/qt/CMakeLists.txt). To the game the
// caption is its text, in the design's words.
#define ZANDORIK_CAPTION(form_name, text) text
