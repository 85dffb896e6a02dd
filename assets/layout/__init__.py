"""The layout generator: screen modules declare sections and controls once for six lists."""
