// The translation unit the shared Qt precompiled header is built from.
