#!/bin/sh
# Stands in for SoX 14.3.2's sox.exe on top of the installed SoX 14.4.
# SoX 14.3 spelled the floating-point sample encoding "-f"; SoX 14.4 rejects that and
# wants "-e floating-point". Everything else is handed on unchanged, argument by argument.
for arg do
    shift
    case "$arg" in
        -f) set -- "$@" -e floating-point ;;
        *) set -- "$@" "$arg" ;;
    esac
done
exec sox "$@"
