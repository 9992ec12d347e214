// The font files are taken from the build host's fonts-liberation package.
#if defined(__APPLE__)
#define SYM(x) _##x
#else
#define SYM(x) x
#endif
#if defined(_WIN32)
  .section .rdata,"dr"
#else
  .section .rodata
#endif
  .balign 16
  .globl SYM(qg_font_regular_begin)
  .globl SYM(qg_font_regular_end)
SYM(qg_font_regular_begin):
  .incbin QG_FONT_REGULAR
SYM(qg_font_regular_end):
  .balign 16
  .globl SYM(qg_font_bold_begin)
  .globl SYM(qg_font_bold_end)
SYM(qg_font_bold_begin):
  .incbin QG_FONT_BOLD
SYM(qg_font_bold_end):
#if defined(__linux__)
  .section .note.GNU-stack,"",%progbits
#endif
