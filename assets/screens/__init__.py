"""One module a window or scene; each defines declare(ui). See assets/README.md."""
