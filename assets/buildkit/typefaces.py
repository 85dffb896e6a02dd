"""The two typefaces every picture uses, found through fontconfig at build time."""
import subprocess

from theme.palette import BRUSH, SANS


class MissingTypeface(Exception):
    pass


def family_file(family, style="Bold"):
    """The file fontconfig picks for the family, refusing a silent substitute."""
    result = subprocess.run(["fc-match", "-f", "%{family}\n%{file}", f"{family}:style={style}"],
                            capture_output=True, text=True, check=True)
    lines = result.stdout.splitlines()
    families = lines[0].split(",") if lines else []
    if family not in families or len(lines) < 2:
        raise MissingTypeface(f'typeface "{family}" is not installed (Debian: fonts-noto-cjk, fonts-lxgw-wenkai)')
    return lines[1]


def require_all():
    return {family: family_file(family) for family in (SANS, BRUSH)}
