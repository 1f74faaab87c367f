# The core's tests that need no file system: they also run as wasm under Node.
# allocator_test is the page's own allocator, which only the wasm build has.
set(VELMO_WASM_TESTS
  scroll_bar_test startup_test ink_panel_test light_panel_test info_panel_test colour_line_test
  mixture_test estimate_test focus_test keys_test srgb_test vision_test cielab_test
  ciede2000_test closeness_test colour_names_test pixels_test ink_index_test sets_test hint_test
  session_test teacher_file_test colour_text_test
  text_fit_test fonts_test note_place_test colour_word_test zoom_test page_fit_test menu_test
  views_test screen_colour_test allocator_test)
